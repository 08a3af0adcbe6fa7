// Ill-timed touches and interruptions that once broke the game.

#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/zund_resource_generation_manager.h"
#include "game/progression/rewards/reward_stage.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

using AbuseTest = GameTest;

TEST_F(AbuseTest, AnAbsenceWhileTheIslandLoadsEndsInTheWelcome) {
  Play("include common/midgame.play\nrelaunch 1000");
  // The null check comes first because the predicate may run before the manager exists. Stopping
  // here starts the second absence while the loading screen still has to go, which the next script
  // then waits for.
  RunUntil(
      [] { return ResourceGenerationManager::Instance && ResourceGenerationManager::Instance->IsLoaded; });
  Play("away 1000\nuntil gone LoadingScreen/Background\ntap WelcomeBackDialog/Ok\nuntil visible Site_1");
}

TEST_F(AbuseTest, NoTabLeadsAwayFromTheHandoverToTheNextExpedition) {
  Play("include common/midgame.play");
  ExpeditionsManager::Instance->CompleteExpedition([] {
    // The background is hidden from the map's own callback, with a duration of 0, so it goes at
    // once.
    IdleSceneBottomDialog::Instance->ShowMapEvenIfLocked(
        [] { AnimationsBackground::Instance->Hide(0, Ease::Linear); });
  });
  Play("tap ChestAnimation/Skip\ntap ChestAnimation/Tap\nuntil visible MapDialog/Pointer");
  // The map is checked after each tap, so a tab that leads away fails by itself and not at the
  // final wait.
  for (const char* tab : {"Shop", "Runners", "Expedition", "Challenges", "Artifacts"})
    Play(fmt::format("tap BottomBar/{}\nwait 0.1\nexpect visible MapDialog", tab));
  Play("until visible ExpeditionIntroDialog");
}

}  // namespace
}  // namespace Zund
