#pragma once

#include <memory>
#include <string>

#include "engine/data/value.h"
#include "engine/scene/node.h"

namespace Engine {

// A tree of nodes and components that can be made any number of times: content/templates/<key>.json, in
// the format that docs/content.md describes. The key is "kit/Card", or just "Card" when only one file has
// that name.
class Template {
 public:
  static std::shared_ptr<Template> Load(const std::string& key);
  static bool Exists(const std::string& key);
  // From JSON text, for tests and tools.
  static std::shared_ptr<Template> Parse(std::string_view json);

  // `source` is named in errors, and gives the name unless the tree has one.
  Template(const Value& tree, std::string source);

  // The name of the nodes it makes: the file's, without folders.
  const std::string& Name() const { return _name; }
  const std::string& Source() const { return _source; }
  // With everything that it uses merged in.
  const Value& Tree() const { return _tree; }

  // At once, under `parent` or at the top of the active scene, with the local values of the file. Throws
  // DataError for a wrong template.
  Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
  // The same, but switched off: its components are created and not yet enabled.
  Ref<Node> InstantiateInactive(Ref<Node> parent = nullptr) const;

 private:
  Value _tree;
  std::string _source;
  std::string _name;
};

// Loads the template if need be and makes it; throws DataError when that fails.
Ref<Node> Instantiate(const std::string& templateKey, Ref<Node> parent = nullptr);

}  // namespace Engine
