#include "tools/gallery/back_key_answer.h"

#include "sdk/core/panels/panels_manager.h"
#include "tools/driver/session.h"

namespace Tools {
namespace {

// The screens of the bottom bar, which the player leaves by its buttons, and the demand for an update,
// which cannot be put off.
constexpr std::string_view ROOT_SCREENS[] = {
    "ExpeditionDialog", "MapDialog",  "RunnerTabsDialog", "ChallengeLadderDialog",
    "ArtifactsDialog",  "ShopDialog", "ForceUpdate"};

}  // namespace

void ExpectBackKeyAnswers(const std::string& panel) {
  const KolbrinSdk::PanelsManager::BackKeyRoute route = KolbrinSdk::PanelsManager::RouteBackKey();
  // Something that is not a panel took the screen, or has the key held; it answers for itself.
  if (route.PanelName != panel || std::ranges::find(ROOT_SCREENS, panel) != std::end(ROOT_SCREENS)) return;
  if (route.Answer == KolbrinSdk::PanelsManager::BackKeyAnswer::Nothing)
    throw ScriptError(fmt::format("The back key does nothing on {}", panel));
}

}  // namespace Tools
