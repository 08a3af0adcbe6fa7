/*
 * Resolves template keys to files, expands their trees and makes nodes from them. Load reads the
 * one file that a key stands for and passes it to the constructor, where ExpandTree merges in the
 * templates it uses, which are requested through Assets in turn. The index of short names and the
 * set of paths now loading are held through LaunchState, so nested loads share them.
 */
#include "engine/assets/template.h"

#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/template_tree.h"
#include "engine/base/text.h"
#include "engine/scene/launch_state.h"
#include "engine/scene/node_builder.h"

namespace Engine {
namespace {

// The files of each name, for keys that leave the folders out.
struct TemplateIndex {
  TemplateIndex() {
    for (const std::string& path : Content::List("templates", ".json"))
      Paths[Content::Stem(path)].push_back(path);
  }

  std::map<std::string, std::vector<std::string>> Paths;
};

struct TemplatesBeingLoaded {
  std::set<std::string> Paths;
};

std::vector<std::string> PathsFor(const std::string& key) {
  const std::string exact = fmt::format("templates/{}.json", key);
  // An exact path wins over the index, so "Card" means templates/Card.json even when
  // templates/kit/Card.json exists too.
  if (Content::Exists(exact)) return {exact};
  const auto& index = LaunchState<TemplateIndex>().Paths;
  // The index is keyed by stems, which have no slash, so a key with folders is found above or not
  // at all.
  const auto found = index.find(key);
  return found == index.end() ? std::vector<std::string>() : found->second;
}

}  // namespace

Template::Template(const Value& tree, std::string source) : _source(std::move(source)) {
  try {
    _name = tree.Find("name") ? tree["name"].AsText() : Content::Stem(_source);
    _tree = ExpandTree(tree);
    // Merging a used template brings in that template's name. If Card.json uses Base and gives no
    // name, the expanded tree says "Base" until this line makes it "Card".
    _tree.AsObject()["name"] = _name;
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}", _source, error.what()));
  }
}

std::shared_ptr<Template> Template::Load(const std::string& key) {
  const std::vector<std::string> paths = PathsFor(key);
  if (paths.empty()) throw DataError(fmt::format("there is no template '{}'", key));
  if (paths.size() > 1) throw DataError(fmt::format("'{}' could be {}", key, Text::Join(paths, " or ")));
  const std::string& path = paths.front();
  std::set<std::string>& loading = LaunchState<TemplatesBeingLoaded>().Paths;
  // If A uses B and B uses A, the second load of A finds its path still in the set and throws
  // instead of recursing without end. The set holds paths, so a short and a full key for one file
  // count as the same.
  if (!loading.insert(path).second) throw DataError(fmt::format("the template '{}' uses itself", key));
  try {
    auto loaded = std::make_shared<Template>(Content::ReadJson(path), path);
    loading.erase(path);
    return loaded;
  } catch (...) {
    // A path left behind after a failure would make the next attempt claim that the template uses
    // itself.
    loading.erase(path);
    throw;
  }
}

// An ambiguous short name counts as absent, in line with Load, which throws for it. The file is
// not parsed, so a malformed template still exists.
bool Template::Exists(const std::string& key) { return PathsFor(key).size() == 1; }

std::shared_ptr<Template> Template::Parse(std::string_view json) {
  return std::make_shared<Template>(Value::Parse(json), "Template");
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  return NodeBuilder::Instantiate(_tree, _source, parent, true);
}

Ref<Node> Template::InstantiateInactive(Ref<Node> parent) const {
  return NodeBuilder::Instantiate(_tree, _source, parent, false);
}

Ref<Node> Instantiate(const std::string& templateKey, Ref<Node> parent) {
  return Assets::Require<Template>(templateKey)->Instantiate(parent);
}

}  // namespace Engine
