#include "tools/gallery/back_key_answer.h"

#include "sdk/core/panels/panels_manager.h"
#include "tools/driver/session.h"

namespace Tools {
namespace {

using KolbrinSdk::PanelsManager;

// The screens of the bottom bar, which the player leaves by its buttons, the demand for an update, which
// cannot be put off, and the screens of a launch under way.
constexpr std::string_view ROOT_SCREENS[] = {"ExpeditionDialog",      "MapDialog",       "RunnerTabsDialog",
                                             "ChallengeLadderDialog", "ArtifactsDialog", "ShopDialog",
                                             "ForceUpdate",           "CompanyLogos",    "LoadingScreen"};

bool IsRoot(const std::string& panel) {
  return std::ranges::find(ROOT_SCREENS, panel) != std::end(ROOT_SCREENS);
}

}  // namespace

std::optional<std::string> BackKeyFault(const std::string& panel) {
  const PanelsManager::BackKeyRoute route = PanelsManager::RouteBackKey();
  if (route.Held || IsRoot(panel)) return std::nullopt;
  const bool answers = route.Answer != PanelsManager::BackKeyAnswer::Nothing;
  if (route.PanelName == panel) {
    if (answers) return std::nullopt;
    return fmt::format("The back key does nothing on {}", panel);
  }
  // A screen that is no panel, such as a store's sheet over a bottom bar's screen, may answer for itself.
  if (!route.Manager && !route.Screen)
    return fmt::format("The back key does nothing on {}: nothing hears it", panel);
  if (answers || IsRoot(route.PanelName)) return std::nullopt;
  return fmt::format("The back key does nothing on {}: {}, in front of it, takes it", panel, route.PanelName);
}

void ExpectBackKeyAnswers(const std::string& panel) {
  if (const std::optional<std::string> fault = BackKeyFault(panel)) throw ScriptError(*fault);
}

}  // namespace Tools
