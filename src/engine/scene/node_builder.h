#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/type_description.h"
#include "engine/scene/node.h"

namespace Engine {

// Makes nodes from the JSON of a template or scene, or from other nodes.
class NodeBuilder {
 public:
  // A root that holds the given trees, with all fields read and no hook run. Mistakes throw DataError, or
  // are added to `check`.
  static std::unique_ptr<Node> Build(const Value::List& trees, const std::string& source, int layer,
                                     Problems* check = nullptr);
  static Ref<Node> Instantiate(const Value& tree, const std::string& source, Ref<Node> parent, bool active);
  static Ref<Node> Clone(const Node& original, Ref<Node> parent);
  // The hidden node that holds the whole file being built.
  static const Node& RootOf(const Node& node) { return node._parent ? RootOf(*node._parent) : node; }

 private:
  struct UnreadComponent {
    Component* Made;
    const RegisteredType* Type;
    std::string_view Key;
    const Value* Fields;
  };
  struct Copied {
    const Entity* Original;
    Entity* Copy;
  };

  NodeBuilder(const std::string& source, Problems* check) : _source(source), _check(check) {}

  static Ref<Node> Place(Node& holder, Ref<Node> parent);
  static void CopyTree(const Node& original, Node& parent, std::vector<Copied>& copied);
  void AddTree(const Value& tree, Node& parent);
  void AddComponent(std::string_view key, const Value& fields, Node& node, Reader& reader);
  void ReadComponents();
  Reader ReaderFor(Node& node) const;

  const std::string& _source;
  Problems* _check;
  std::vector<UnreadComponent> _unread;
};

// The anchors, as (minX, minY, maxX, maxY), that the "anchor" of a node stands for. Throws DataError.
Vec4 ReadAnchors(const Value& anchor);

}  // namespace Engine
