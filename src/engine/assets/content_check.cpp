/*
 * Collects faults in the content into one list instead of stopping at the first. The registration
 * functions, which the header's macros call during static initialisation, fill one shared set of
 * checks. Run then builds each template and scene, hands its nodes to the tree checks, and ends
 * with the checks of the content as a whole. Exceptions on the way become lines through
 * Problems::Attempt, so one broken file does not hide the next.
 */
#include "engine/assets/content_check.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/template_tree.h"
#include "engine/base/lists.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

struct Checks {
  std::vector<ContentCheck::Check> Whole;
  std::vector<ContentCheck::TreeCheck> PerTree;
  std::map<std::string_view, ContentCheck::NameTest> NameKinds{
      {"template", &Template::Exists},
      {"scene", [](const std::string& name) { return Scenes::Exists(name); }}};
};

// A function-local static exists from the first call on. A global could still be unconstructed
// when another file's initialiser registers a check.
Checks& Registered() {
  static Checks checks;
  return checks;
}

void RunTreeChecks(const std::string& path, Node& root, Problems& problems) {
  for (const ContentCheck::TreeCheck check : Registered().PerTree) {
    // Attempting each check by itself lets the remaining ones run on this tree after one has
    // thrown.
    problems.Attempt(path, [&] { check(path, root, problems); });
  }
}

void CheckTemplate(const std::string& path, Problems& problems) {
  const Template loaded(Content::ReadJson(path), path);
  // The template's root is the holder's first child, so the holder must live until the checks are
  // done.
  const std::unique_ptr<Node> holder = NodeBuilder::Build({loaded.Tree()}, path, 0, &problems);
  RunTreeChecks(path, *holder->Child(0), problems);
}

void CheckScene(const std::string& path, Problems& problems) {
  // A scene can have several top nodes, so the checks get the holder itself; the temporary lasts
  // until the call returns.
  RunTreeChecks(path, *NodeBuilder::Build(ReadSceneTrees(path), path, 0, &problems), problems);
}

}  // namespace

void Problems::Add(std::string_view place, std::string_view message) {
  // A message that already begins with its place, as errors from ReadJson do, is not given it
  // twice.
  Add(message.starts_with(place) ? std::string(message) : fmt::format("{}: {}", place, message));
}

void Problems::Add(std::string line) {
  // The same fault found by two checks is listed once, where it first came up.
  if (!Contains(_lines, line)) _lines.push_back(std::move(line));
}

void Problems::Attempt(std::string_view place, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Add(place, error.what());
  }
}

void Problems::RequireName(std::string_view place, std::string_view kind, const std::string& name) {
  const auto test = Registered().NameKinds.find(kind);
  // An unregistered kind is reported as such, since otherwise the name would seem to be at fault.
  if (test == Registered().NameKinds.end())
    return Add(place, fmt::format("no names of the kind '{}' are registered", kind));
  if (!test->second(name)) Add(place, fmt::format("there is no {} '{}'", kind, name));
}

Problems ContentCheck::Run() {
  Problems problems;
  for (const std::string& path : Content::List("templates", ".json")) {
    problems.Attempt(path, [&] { CheckTemplate(path, problems); });
  }
  for (const std::string& path : Content::List("scenes", ".json")) {
    problems.Attempt(path, [&] { CheckScene(path, problems); });
  }
  for (const Check check : Registered().Whole) problems.Attempt("", [&] { check(problems); });
  return problems;
}

// The result lets the macro make this call as the initialiser of a static constant.
bool ContentCheck::Add(Check check) {
  Registered().Whole.push_back(check);
  return true;
}

bool ContentCheck::Add(TreeCheck check) {
  Registered().PerTree.push_back(check);
  return true;
}

bool ContentCheck::AddNameKind(std::string_view kind, NameTest exists) {
  // The first registration of a kind stays: emplace does not overwrite, and a second one returns
  // false. The map keeps only a view, so the text of `kind` must outlive it, as a string literal
  // does.
  return Registered().NameKinds.emplace(kind, exists).second;
}

}  // namespace Engine
