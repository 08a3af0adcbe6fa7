// What the content check requires of the tutorials that the offers wait for.

#include "engine/assets/content_check.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "sdk/progression/tutorials/tutorial_handler.h"

namespace Zund {

namespace {

constexpr const char* TUTORIALS = "lists/tutorials/definitions";

std::set<std::string> ShippedTutorialIds() {
  std::set<std::string> ids;
  for (const std::string& path : Content::List(TUTORIALS, ".json")) {
    for (const TutorialHandler& tutorial : FromValue<std::vector<TutorialHandler>>(Content::ReadJson(path)))
      ids.insert(tutorial.TutorialId);
  }
  return ids;
}

}  // namespace

// Floating chests come only once this tutorial is done.
static void CheckChestTutorial(Problems& problems) {
  if (!ShippedTutorialIds().contains(CHEST_TUTORIAL))
    problems.Add(TUTORIALS, fmt::format("floating chests wait for a tutorial '{}'", CHEST_TUTORIAL));
}
REGISTER_CONTENT_CHECK(CheckChestTutorial);

// Without its tutorial the welcome back never shows.
static void CheckWelcomeBackTutorial(const std::string& path, Node& root, Problems& problems) {
  const auto managers = root.GetAllInChildren<WelcomeBackManager>(Search::All);
  if (managers.empty()) return;
  const std::set<std::string> tutorials = ShippedTutorialIds();
  for (const auto& manager : managers) {
    if (tutorials.contains(manager->TutorialIdNeeded)) continue;
    problems.Add(path + ": " + manager->GetNode()->Path(),
                 fmt::format("TutorialIdNeeded: no tutorial is '{}'", manager->TutorialIdNeeded));
  }
}
REGISTER_CONTENT_CHECK(CheckWelcomeBackTutorial);

}  // namespace Zund
