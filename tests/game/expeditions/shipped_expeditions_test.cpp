#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/run_helper.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/scene_loader.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

class ShippedExpeditions : public GameTest {
 protected:
  ShippedExpeditions() { Arrive(); }

  void Arrive() {
    RunUntil([] { return SceneLoader::Instance && SceneLoader::Instance->IsLoaded; }, 120);
  }
  static std::string FirstSite() {
    return ExpeditionsManager::Instance->GetExpeditionSiteModels().at(0)->Generator;
  }
};

TEST_F(ShippedExpeditions, TheFirstRunnerCanStaffTheFirstSiteWhichWorksWhileTheGameIsClosed) {
  const RunnerType type = RunnersManager::Instance->GetRunnerType(RunnersManager::FIRST_RUNNER);
  EXPECT_EQ(ExpeditionsManager::Instance->GetSiteType(FirstSite()), static_cast<int>(type));
  ExpeditionSitesManager::Instance->AssignRunner(RunnersManager::FIRST_RUNNER, FirstSite());
  Play("relaunch 3600");
  Arrive();

  EXPECT_GT(IdleUserManager::Instance->GetGeneratorFromUser(FirstSite())->Generated, 0);
}

TEST_F(ShippedExpeditions, TheDoorsCloseAndOpenOnTheWayToTheNextExpedition) {
  ASSERT_TRUE(ExpeditionsManager::Instance->CompleteExpedition({}));
  ExpeditionsManager::Instance->NextExpedition();
  EXPECT_TRUE(ZundLoadingScreenManager::Instance->IsLoadingExpedition());
  RunUntil([] { return !ZundLoadingScreenManager::Instance->IsLoadingExpedition(); });

  EXPECT_EQ(ExpeditionsManager::Instance->GetJustCompleted(), 0);
  EXPECT_TRUE(IdleUserManager::Instance->GetGeneratorFromUser(FirstSite()));
}

TEST_F(ShippedExpeditions, StartingAChallengeHandsItOverAsTheRunToPlay) {
  const auto challenge = ExpeditionsManager::Instance->ExpeditionChallenges.back();
  ExpeditionsManager::Instance->StartChallenge(challenge);
  RunUntil([&] { return RunHelper::ActiveRun() == challenge; });

  EXPECT_TRUE(RunHelper::IsChallenge());
  EXPECT_EQ(RunHelper::SiteToUnlock(), "");
}

}  // namespace
}  // namespace Zund
