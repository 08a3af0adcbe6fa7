/*
 * Builds nodes in two passes, both from value trees and from existing nodes. AddTree makes the
 * nodes, applies their settings and queues their components in _unread; ReadComponents fills in
 * the component fields once the whole tree stands, so a field can refer to a node that comes later
 * in the data. Clone works alike: CopyTree makes the copies and pairs them with their originals,
 * then the fields are written from one and read into the other. Instantiate and Clone work under a
 * temporary holder root, and Place moves the finished node into the world and awakens it.
 */
#include "engine/scene/node_builder.h"

#include "engine/base/lists.h"
#include "engine/data/codecs.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct NamedAnchor {
  std::string_view Name;
  Vec4 Anchors;
};

// Each entry is (minX, minY, maxX, maxY) with y pointing up. Equal minimum and maximum pin an axis
// to a point, different ones stretch it: "fill-top" spans the full width at the height of the top
// edge.
constexpr NamedAnchor NAMED_ANCHORS[] = {
    {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
    {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},           {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
    {"fill-left", {0, 0, 0, 1}},      {"fill-right", {1, 0, 1, 1}},  {"fill-x", {0, 0.5, 1, 0.5}},
    {"fill-y", {0.5, 0, 0.5, 1}},
};

// The result is value-initialised, so whatever the codec leaves untouched has a defined value.
template <class T>
T Read(const Value& value, Reader& reader) {
  T result{};
  Codec<T>::Read(value, result, reader);
  return result;
}

void SetAnchor(Node& node, const Value& value, Reader&) {
  const Vec4 anchors = ReadAnchors(value);
  const Vec2 min(anchors.x, anchors.y);
  const Vec2 max(anchors.z, anchors.w);
  node.SetAnchors(min, max);
  // A named anchor also moves the pivot to the middle of the anchors: "top-left" gives (0, 1) and
  // "fill" gives (0.5, 0.5). Anchors given as numbers leave the pivot alone.
  if (value.IsText()) node.SetPivot((min + max) * 0.5f);
}

// The margin is left, top, right, bottom, and it affects stretched axes; the other axes keep their
// offsets. With "fill", a margin of 10, 20, 30, 40 gives the offsets min (10, 40) and max (-30,
// -20): right and top are negated because they point inwards.
void SetMargin(Node& node, const Value& value, Reader& reader) {
  const Vec4 margin = Read<Vec4>(value, reader);
  Vec2 min = node.OffsetMin();
  Vec2 max = node.OffsetMax();
  if (node.AnchorMin().x != node.AnchorMax().x) std::tie(min.x, max.x) = std::pair(margin[0], -margin[2]);
  if (node.AnchorMin().y != node.AnchorMax().y) std::tie(min.y, max.y) = std::pair(margin[3], -margin[1]);
  node.SetOffsets(min, max);
}

// Shifts x and y from where the earlier settings left the node, but replaces z. Two numbers mean a
// z of 0.
void MoveBy(Node& node, const Value& value, Reader& reader) {
  const Vec3 offset =
      value.AsList().size() == 2 ? Vec3(Read<Vec2>(value, reader), 0) : Read<Vec3>(value, reader);
  // Taken before SetLocalPosition, which overwrites the whole offset and is called here for its z;
  // x and y are then put back with the shift added.
  const Vec2 anchored = node.AnchoredPosition() + Vec2(offset);
  node.SetLocalPosition({0, 0, offset.z});
  node.SetAnchoredPosition(anchored);
}

// Two numbers leave the depth unscaled: [2, 3] becomes (2, 3, 1).
void SetScale(Node& node, const Value& value, Reader& reader) {
  const bool flat = value.IsList() && value.AsList().size() == 2;
  node.SetLocalScale(flat ? Vec3(Read<Vec2>(value, reader), 1) : Read<Vec3>(value, reader));
}

// A lone number is a turn about z, so 90 becomes (0, 0, 90).
void SetRotation(Node& node, const Value& value, Reader& reader) {
  node.SetLocalEuler(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : Read<Vec3>(value, reader));
}

// Pairs a key with the function that applies it. The order of the table below matters: "anchor"
// may set the pivot, so "pivot" follows to override it; "margin" needs the final anchors and pivot
// and replaces "size" on stretched axes; "at" then shifts the result.
struct NodeSetting {
  std::string_view Name;
  void (*Apply)(Node&, const Value&, Reader&);
};

// In the order in which they are applied.
constexpr NodeSetting NODE_SETTINGS[] = {
    {"name", [](Node& node, const Value& value, Reader&) { node.SetName(value.AsText()); }},
    {"active", [](Node& node, const Value& value, Reader&) { node.SetActive(value.AsBool()); }},
    {"layer", [](Node& node, const Value& value, Reader&) { node.SetLayer(value.AsInt()); }},
    {"anchor", SetAnchor},
    {"pivot",
     [](Node& node, const Value& value, Reader& reader) { node.SetPivot(Read<Vec2>(value, reader)); }},
    {"size",
     [](Node& node, const Value& value, Reader& reader) { node.SetSizeDelta(Read<Vec2>(value, reader)); }},
    {"margin", SetMargin},
    {"at", MoveBy},
    {"rotation", SetRotation},
    {"scale", SetScale},
};

// A key that is not listed here is taken for a component by AddTree, so a new setting has to be in
// the table to be recognised.
bool IsNodeKey(std::string_view key) {
  return key == "children" || std::ranges::count(NODE_SETTINGS, key, &NodeSetting::Name) > 0;
}

}  // namespace

Vec4 ReadAnchors(const Value& anchor) {
  if (anchor.IsText()) {
    const auto named = std::ranges::find(NAMED_ANCHORS, anchor.AsText(), &NamedAnchor::Name);
    if (named == std::end(NAMED_ANCHORS))
      throw DataError(fmt::format("unknown anchor '{}'", anchor.AsText()));
    return named->Anchors;
  }
  Reader reader(Reader::Mode::Authored);
  // Two numbers are a point that serves as both corners: [0.25, 1] becomes (0.25, 1, 0.25, 1).
  if (anchor.AsList().size() == 4) return Read<Vec4>(anchor, reader);
  const Vec2 point = Read<Vec2>(anchor, reader);
  return {point, point};
}

std::unique_ptr<Node> NodeBuilder::Build(const Value::List& trees, const std::string& source, int layer,
                                         Problems* check) {
  std::unique_ptr<Node> root = World::NewRoot();
  // Set before the trees are added, as AddTree hands the layer down from parent to child.
  root->_layer = layer;
  NodeBuilder builder(source, check);
  for (const Value& tree : trees) builder.AddTree(tree, *root);
  builder.ReadComponents();
  return root;
}

// If a mistake throws, the holder takes the half-built tree with it and the world is unchanged.
Ref<Node> NodeBuilder::Instantiate(const Value& tree, const std::string& source, Ref<Node> parent,
                                   bool active) {
  const std::unique_ptr<Node> holder = World::NewRoot();
  holder->_layer = parent ? parent->_layer : 0;
  NodeBuilder builder(source, nullptr);
  builder.AddTree(tree, *holder);
  builder.ReadComponents();
  // This overrides the tree's own "active" setting, and does so before Place awakens the node.
  // When `active` is true, the tree's setting stands.
  if (!active) holder->_children.front()->_activeSelf = false;
  return Place(*holder, parent);
}

// Expects the holder to have a child, and moves the first. Without a parent the node goes under
// the active root of the current world. It is awakened after it has been adopted, so it wakes in
// its final place.
Ref<Node> NodeBuilder::Place(Node& holder, Ref<Node> parent) {
  Node& node = (parent ? *parent : World::Current().ActiveRoot()).Adopt(holder._children.front()->Detach());
  node.Awaken();
  return &node;
}

Reader NodeBuilder::ReaderFor(Node& node) const {
  Reader reader(Reader::Mode::Authored, _source);
  reader.Check = _check;
  // References in the fields are looked up starting from this node.
  reader.Context = &node;
  return reader;
}

// The order is adopt, settings, components, children. The node needs its parent before the
// settings run, because anchors and size are worked out against the parent's rect, and the
// children in turn need this node's final size.
void NodeBuilder::AddTree(const Value& tree, Node& parent) {
  Node& node = parent.Adopt(std::unique_ptr<Node>(new Node("Node")));
  node._layer = parent._layer;
  Reader reader = ReaderFor(node);
  for (const NodeSetting& setting : NODE_SETTINGS) {
    const Value& value = tree[setting.Name];
    if (value.IsNull()) continue;
    const Reader::Step step(reader, setting.Name);
    reader.Attempt([&] { setting.Apply(node, value, reader); });
  }
  for (const auto& [key, fields] : tree.AsObject()) {
    // A component whose value is null is not made at all.
    if (!IsNodeKey(key) && !fields.IsNull()) AddComponent(key, fields, node, reader);
  }
  if (!tree["children"].IsList()) return;
  for (const Value& child : tree["children"].AsList()) AddTree(child, node);
}

// The type is the part of the key before '#', so one node can hold several of a type under
// different keys: "Timer" and "Timer#2" both look up "Timer".
void NodeBuilder::AddComponent(std::string_view key, const Value& fields, Node& node, Reader& reader) {
  reader.Attempt([&] {
    const RegisteredType* type = TypeRegistry::Find(key.substr(0, key.find('#')));
    if (!type || !type->NewComponent) {
      reader.Fail(fmt::format("'{}' is neither a setting of a node nor a registered component", key));
    }
    std::unique_ptr<Component> component(type->NewComponent());
    // The fields are not read yet. The key and the fields point into the caller's tree, which must
    // therefore outlive ReadComponents.
    _unread.push_back({component.get(), type, key, &fields});
    node.Hold(std::move(component));
  });
}

void NodeBuilder::ReadComponents() {
  for (const UnreadComponent& unread : _unread) {
    Reader reader = ReaderFor(*unread.Made->GetNode());
    const Reader::Step step(reader, unread.Key);
    reader.Attempt(
        [&] { unread.Type->Description().Read(*unread.Fields, dynamic_cast<void*>(unread.Made), reader); });
  }
}

void NodeBuilder::CopyTree(const Node& original, Node& parent, std::vector<Copied>& copied) {
  Node& copy = parent.Adopt(std::unique_ptr<Node>(new Node(original._name)));
  // Nodes are paired as well as components, so that Clone can redirect references to either.
  copied.push_back({&original, &copy});
  copy._activeSelf = original._activeSelf;
  copy._layer = original._layer;
  copy._offset = original._offset;
  copy._rotation = original._rotation;
  copy._scale = original._scale;
  copy._pivot = original._pivot;
  // Anchors and size go through the setters, as these work out the node's actual size from its
  // parent; the plain fields above need no such step.
  copy.SetAnchors(original._anchorMin, original._anchorMax);
  copy.SetSizeDelta(original._sizeDelta);
  for (const auto& held : original._components) {
    const Component& component = *held;
    const RegisteredType* type = TypeRegistry::Find(typeid(component));
    // A component of an unregistered type cannot be made here and is missing from the copy.
    if (!type) continue;
    copy.Hold(std::unique_ptr<Component>(type->NewComponent()));
    copied.push_back({&component, copy._components.back().get()});
  }
  for (const auto& child : original._children) CopyTree(*child, copy, copied);
}

Ref<Node> NodeBuilder::Clone(const Node& original, Ref<Node> parent) {
  const std::unique_ptr<Node> holder = World::NewRoot();
  std::vector<Copied> copied;
  CopyTree(original, *holder, copied);
  // Runs after the whole tree is copied, so a reference to a later node already has its
  // counterpart. Entries whose type is not registered are skipped.
  for (const auto& [source, copy] : copied) {
    const RegisteredType* type = TypeRegistry::Find(typeid(*source));
    if (!type) continue;
    std::vector<Entity*> references;
    Writer writer{Writer::Mode::Exact, &references};
    const Value fields = type->Description().Write(dynamic_cast<const void*>(source), writer);
    for (Entity*& reference : references) {
      // A reference to something inside the copied tree is redirected to its copy; one that leads
      // outside still points at the same target as the original's.
      const auto inside = std::ranges::find(copied, reference, &Copied::Original);
      if (inside != copied.end()) reference = inside->Copy;
    }
    Reader reader(Reader::Mode::Authored, "a copy of " + original.Path());
    // With this list set, references are read as positions in it instead of as '@' paths.
    reader.References = &references;
    type->Description().Read(fields, dynamic_cast<void*>(copy), reader);
  }
  return Place(*holder, parent);
}

}  // namespace Engine
