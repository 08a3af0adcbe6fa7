/*
 * Keeps the scene tree, in which nodes own their children and components, and creates, moves,
 * switches and searches nodes. A node joins a parent through Adopt and, when moved, leaves the old
 * one through Detach; Awaken or RefreshActivity then brings the activity flags up to date. Those
 * flags are settled for the whole branch before its components' hooks run. Parents hear of changed
 * children through Notify. The topmost node is a holder that RawParent and paths leave out.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Matches names from the last one upwards: for "TopBar/Points" the node must be Points and its
// parent TopBar. Without a slash rfind gives npos, and npos + 1 is 0, so the whole tail is
// compared.
bool PathEndsWith(const Node* node, std::string_view tail) {
  for (; node; node = node->RawParent()) {
    const size_t slash = tail.rfind('/');
    if (node->Name() != tail.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    tail = tail.substr(0, slash);
  }
  return false;
}

// Stops, and gives true, as soon as `visit` does.
template <class Visit>
bool VisitComponents(const Node& node, bool descend, Search search, const Visit& visit) {
  for (const auto& component : node.RawComponents()) {
    if (visit(component.get())) return true;
  }
  if (!descend) return false;
  // The search mode filters children only, so the starting node's components are visited even when
  // it is inactive.
  return std::ranges::any_of(node.RawChildren(), [&](const auto& child) {
    return (search == Search::All || child->IsActiveSelf()) && VisitComponents(*child, true, search, visit);
  });
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  EndLife();
  // Taken out first, so that no destructor meets a list that is half destroyed.
  const auto children = std::move(_children);
  // Locals end in reverse order, so the components go before the children.
  const auto components = std::move(_components);
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& holder = parent ? *parent : World::Current().ActiveRoot();
  Node& node = holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  node._layer = holder._layer;
  node.Awaken();
  return &node;
}

Ref<Node> Node::Clone(Ref<Node> parent) const { return NodeBuilder::Clone(*this, parent); }

void Node::Destroy() {
  if (!std::exchange(_doomed, true)) World::Current().DestroyLater(*this);
}

void Node::KeepAcrossScenes() { MoveUnder(World::Current().KeptRoot(), Keep::WorldPlacement); }

std::string Node::Path() const { return RawParent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetLayerWithDescendants(int layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayerWithDescendants(layer);
}

void Node::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  RefreshActivity();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::Awaken() {
  const std::vector<Ref<Component>> components = GetAllInChildren<Component>(Search::All);
  std::vector<Ref<Component>> ignored;
  // The list can be dropped, since every component found above is refreshed below anyway.
  PropagateActivity(ignored);
  ++World::Current().TreeVersion;
  for (const Ref<Component>& component : components) {
    if (component->_created) continue;
    Log::Catching([&] { component->OnCreate(); });
    // Set after the hook, so a SetEnabled inside OnCreate cannot bring the component's own
    // OnEnable early.
    component->_created = true;
  }
  for (const Ref<Component>& component : components) component->RefreshRunning();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  PropagateActivity(affected);
  ++World::Current().TreeVersion;
  for (const Ref<Component>& component : affected) {
    if (!component->IsActiveInHierarchy()) component->StopAllRoutines();
    component->RefreshRunning();
  }
}

void Node::PropagateActivity(std::vector<Ref<Component>>& affected) {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // An unchanged node cannot change its descendants, so the walk stops here, as it does at a child
  // that is itself switched off under a parent being switched on.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) affected.emplace_back(component.get());
  for (const auto& child : _children) child->PropagateActivity(affected);
}

void Node::Notify(void (Component::*hook)()) {
  // Indexed, because a hook may add components and make the vector move its elements.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component._running) Log::Catching([&] { (component.*hook)(); });
  }
}

Ref<Node> Node::Parent() const { return RawParent(); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  MoveUnder(parent ? *parent : World::Current().ActiveRoot(), keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
  if (parent.IsInside(this)) throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
  if (&parent == _parent) return SetAsLastSibling();
  // Read before the move, since afterwards they would follow from the new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  parent.Adopt(Detach());
  if (keep == Keep::WorldPlacement) {
    const Vec3 parentScale = parent.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // World scale 2 under a parent of scale 4 gives 0.5. An axis on which the parent's scale is
      // 0 keeps its local value.
      if (parentScale[axis] != 0) _scale[axis] = scale[axis] / parentScale[axis];
    }
    SetRotation(rotation);
    SetPosition(position);
  }
  RefreshActivity();
  parent.Notify(&Component::OnChildrenChanged);
}

// Leaves activity and the parent's hooks to the caller. _parent is set before RefreshRect, as
// anchors are fractions of the parent's rect.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *_children.emplace_back(std::move(child));
  adopted._parent = this;
  adopted.RefreshRect();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  // Ownership is taken before the erase, which would otherwise destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  _parent->_children.erase(place);
  std::exchange(_parent, nullptr)->Notify(&Component::OnChildrenChanged);
  return self;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, Count(siblings) - 1);
  if (from == to) return;
  if (from < to) {
    // In A B C D, moving A to 2 gives B C A D; the other branch, moving D to 1, gives A D B C.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  ++World::Current().TreeVersion;
  _parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsInside(const Ref<Node>& ancestor) const {
  for (const Node* node = this; node; node = node->_parent) {
    if (ancestor == node) return true;
  }
  return false;
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A dead end goes on to the next child of the same name.
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view pathTail) const {
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      // The tail is matched up past the starting node, so on TopBar "TopBar/Points" finds its own
      // child Points.
      if (PathEndsWith(child.get(), pathTail)) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::Hold(std::unique_ptr<Component> component) {
  component->_node = this;
  _components.push_back(std::move(component));
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  Hold(std::move(component));
  ++World::Current().TreeVersion;
  Log::Catching([&] { added.OnCreate(); });
  added._created = true;
  added.RefreshRunning();
}

void* Node::FirstMatch(Matcher matcher, Reach reach, Search search) const {
  void* match = nullptr;
  // The matcher gives the T pointer as void*, not the Component's, so that the templates'
  // static_cast back to T is right.
  const auto test = [&](Component* component) { return (match = matcher(component)) != nullptr; };
  for (const Node* node = this; node; node = reach == Reach::Ancestors ? node->_parent : nullptr) {
    if (VisitComponents(*node, reach == Reach::Descendants, search, test)) break;
  }
  return match;
}

std::vector<void*> Node::AllMatches(Matcher matcher, Reach reach, Search search) const {
  std::vector<void*> matches;
  VisitComponents(*this, reach == Reach::Descendants, search, [&](Component* component) {
    if (void* match = matcher(component)) matches.push_back(match);
    return false;
  });
  return matches;
}

}  // namespace Engine
