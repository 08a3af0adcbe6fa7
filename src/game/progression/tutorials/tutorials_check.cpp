// What the content check requires of the tutorials: that every name of a tutorial, a stage or an interface
// key leads somewhere.

#include "engine/assets/content_check.h"
#include "game/progression/tutorials/highlight_markers.h"
#include "sdk/core/widgets/ui_content.h"
#include "sdk/progression/tutorials/tutorial_handler.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"

namespace Zund {
namespace {

constexpr const char* DEFINITIONS = "lists/tutorials/definitions";
constexpr const char* LOCKS = "lists/tutorials/locks";

template <class Entry>
std::vector<Entry> ReadList(const char* folder) {
  std::vector<Entry> entries;
  for (const std::string& path : Content::List(folder, ".json")) {
    for (auto& entry : FromValue<std::vector<Entry>>(Content::ReadJson(path)))
      entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<TutorialHandler> ShippedTutorials() { return ReadList<TutorialHandler>(DEFINITIONS); }

void RequireStage(Problems& problems, const std::string& place, const std::string& id,
                  const std::string& stage) {
  const auto hasIt = [&](const TutorialHandler& tutorial) {
    return tutorial.TutorialId == id &&
           std::ranges::count(tutorial.Stages, stage, &TutorialStageModel::Name) > 0;
  };
  if (std::ranges::none_of(ShippedTutorials(), hasIt))
    problems.Add(place, fmt::format("the tutorial '{}' has no stage '{}'", id, stage));
}

}  // namespace

static void CheckTutorials(Problems& problems) {
  std::set<std::string> ids, stages;
  for (const TutorialHandler& tutorial : ShippedTutorials()) {
    const std::string place = fmt::format("{}: {}", DEFINITIONS, tutorial.TutorialId);
    for (const std::string& dependency : tutorial.Dependencies) {
      if (!ids.contains(dependency))
        problems.Add(place, fmt::format("no earlier tutorial is '{}'", dependency));
    }
    if (!ids.insert(tutorial.TutorialId).second) problems.Add(place, "its id is used twice");
    if (!tutorial.HasAnyMilestone()) problems.Add(place, "without a milestone it is never saved as done");
    for (const TutorialStageModel& stage : tutorial.Stages) {
      problems.RequireName(place, "template", stage.Name);
      if (!stages.insert(stage.Name).second)
        problems.Add(place, fmt::format("'{}' names two stages", stage.Name));
    }
  }
}
REGISTER_CONTENT_CHECK(CheckTutorials);

static void CheckStageNames(const std::string& path, Node& root, Problems& problems) {
  const auto placeOf = [&](const auto& component) { return path + ": " + component->GetNode()->Path(); };
  for (const auto& trigger : root.GetAllInChildren<TutorialTrigger>(Search::All)) {
    for (const TutorialTriggerModel& model : trigger->TriggerModels)
      RequireStage(problems, placeOf(trigger), model.TutorialId, model.StageName);
  }
  for (const auto& marker : root.GetAllInChildren<TutorialHighlightElement>(Search::All))
    RequireStage(problems, placeOf(marker), marker->TutorialId, marker->StageName);
  for (const auto& marker : root.GetAllInChildren<TutorialHighlightItem>(Search::All))
    RequireStage(problems, placeOf(marker), marker->TutorialId, marker->StageName);
}
REGISTER_CONTENT_CHECK(CheckStageNames);

static void CheckInterfaceKeys(const std::string& path, Node& root, Problems& problems) {
  for (const auto& content : root.GetAllInChildren<UIContent>(Search::All)) {
    const auto locksIt = [&](const auto& lock) { return Contains(lock.KeysToDisable, content->UIKey); };
    if (content->UIKey.empty() || std::ranges::any_of(ReadList<UIDisabledPerTutorial>(LOCKS), locksIt))
      continue;
    problems.Add(path + ": " + content->GetNode()->Path(),
                 fmt::format("UIKey: no tutorial unlocks '{}'", content->UIKey));
  }
}

REGISTER_CONTENT_CHECK(CheckInterfaceKeys);

}  // namespace Zund
