/*
 * Carries out "use" and "set" on JSON values, before nodes are made from them. ExpandTree copies
 * the used template's expanded tree, or starts with an empty object, and merges the node over it.
 * Children are matched by name; a match is merged or replaced, and a child without one is expanded
 * by itself, so these functions call each other down the tree.
 */
#include "engine/assets/template_tree.h"

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/base/text.h"
#include "engine/scene/node_builder.h"

namespace Engine {
namespace {

void MergeNode(Value& base, const Value& change);

Value::List& ChildrenOf(Value& node) {
  // A node without children gets an empty list here, so callers can append straight away.
  Value& children = node.AsObject()["children"];
  if (children.IsNull()) children = Value::List();
  return children.AsList();
}

void MergeValue(Value& base, const Value& change) {
  // Fields of one type must not linger in another. Over {"$type": "A", "x": 1}, the change {"x":
  // 2} keeps type A and sets x, while {"$type": "B", "y": 3} replaces the whole value.
  const bool sameType = !change.Find("$type") || change["$type"] == base["$type"];
  if (!base.IsObject() || !change.IsObject() || !sameType) {
    // Lists are replaced whole too, not joined.
    base = change;
    return;
  }
  for (const auto& [name, member] : change.AsObject()) MergeValue(base.AsObject()[name], member);
}

// A node that uses a template of its own takes the old one's place instead of being merged into it.
void MergeOrReplace(Value& node, const Value& change) {
  if (!change.Find("use")) return MergeNode(node, change);
  // Copied before the node is overwritten. The replacement keeps this name unless it brings its
  // own, so later changes can still find the child by it.
  const Value name = node["name"];
  node = ExpandTree(change);
  if (!change.Find("name")) node.AsObject()["name"] = name;
}

void MergeChildren(Value::List& children, const Value::List& changes) {
  // Only children present at the start can be matched, so two new ones that share a name both
  // stay. It is a count, not an iterator, because push_back below can move the elements.
  const auto inherited = static_cast<std::ptrdiff_t>(children.size());
  for (const Value& change : changes) {
    const auto end = children.begin() + inherited;
    const auto same = std::find_if(children.begin(), end, [&](const Value& child) {
      // A change without a name matches nothing and is appended.
      return change.Find("name") && child["name"] == change["name"];
    });
    if (same != end) {
      MergeOrReplace(*same, change);
    } else {
      children.push_back(ExpandTree(change));
    }
  }
}

void SetDescendant(Value& root, const std::string& tail, const Value& change) {
  struct Visit {
    Value* Node;
    std::string Path;
  };
  std::vector<Visit> queue{{&root, ""}};
  // The search goes level by level, so the node nearest the root wins, and among siblings the
  // earlier one. It goes by index because the queue grows inside the loop.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (!queue[i].Node->Find("children")) continue;
    Value::List& children = ChildrenOf(*queue[i].Node);
    for (auto child = children.begin(); child != children.end(); ++child) {
      queue.push_back({&*child, queue[i].Path + "/" + (*child)["name"].ToText()});
      // The slash makes the tail match whole names: "Icon" fits "/Row/Icon" but not "/BigIcon".
      if (!queue.back().Path.ends_with("/" + tail)) continue;
      if (change.IsNull()) {
        children.erase(child);
      } else {
        MergeOrReplace(*child, change);
      }
      // One entry changes one node. Going on would be wrong, as erasing or replacing a child
      // invalidates pointers in the queue.
      return;
    }
  }
  throw DataError(fmt::format("set: no node's path below '{}' ends in '{}'", root["name"].ToText(), tail));
}

// A size that was meant for a fixed anchor would otherwise be added to the parent's.
void DropSizeOnStretchedAxes(Value& node, const Value& anchor) {
  if (!node["size"].IsList() || node["size"].AsList().size() != 2) return;
  const Vec4 anchors = ReadAnchors(anchor);
  for (int axis = 0; axis < 2; ++axis) {
    // An axis is stretched when its two anchors differ. Anchors (0, 0.5, 1, 0.5) stretch only the
    // first axis, so a size of [200, 40] becomes [0, 40].
    if (anchors[axis] != anchors[axis + 2]) node.AsObject()["size"].AsList()[axis] = 0;
  }
}

void MergeNode(Value& base, const Value& change) {
  // Comes before the loop, which overwrites the old anchor needed for the comparison. A size in
  // the change itself is merged afterwards and so survives.
  if (!change["anchor"].IsNull() && !(change["anchor"] == base["anchor"]))
    DropSizeOnStretchedAxes(base, change["anchor"]);
  for (const auto& [key, value] : change.AsObject()) {
    if (key == "children") {
      MergeChildren(ChildrenOf(base), value.AsList());
    } else if (key != "use" && key != "set") {
      MergeValue(base.AsObject()[key], value);
    }
  }
  // "set" waits until the children are merged, so it can reach nodes that this same change added.
  if (!change.Find("set")) return;
  for (const auto& [tail, value] : change["set"].AsObject()) SetDescendant(base, tail, value);
}

}  // namespace

Value ExpandTree(const Value& node) {
  const Value* used = node.Find("use");
  Value tree = used ? Assets::Require<Template>(used->AsText())->Tree() : Value::Object();
  // Needed without "use" as well: it expands the children, applies "set", and leaves both keywords
  // out of the result.
  MergeNode(tree, node);
  return tree;
}

Value::List ReadSceneTrees(const std::string& path) {
  const Value file = Content::ReadJson(path);
  try {
    Value scene = ExpandTree(file);
    return std::move(ChildrenOf(scene));
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace Engine
