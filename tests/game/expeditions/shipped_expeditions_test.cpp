/*
 * Drives the running game and checks its expedition rules: staffing a site, moving on to the next
 * expedition, rewards, pooled templates and challenges. The fixture's constructor waits for a
 * loaded scene, and only then do the tests reach the managers through their Instance pointers. The
 * tests change the game's state by direct calls on those managers, while Play and RunUntil let
 * time pass until an effect can be read back.
 */
#include "engine/ui/label.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/idle_scene_object_pool.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/run_helper.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/scene_loader.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

class ShippedExpeditions : public GameTest {
 protected:
  ShippedExpeditions() { Arrive(); }

  void Arrive() {
    // The loader may not exist yet at startup or after a relaunch, so the pointer is tested before
    // the flag.
    RunUntil([] { return SceneLoader::Instance && SceneLoader::Instance->IsLoaded; }, 120);
  }
  // Asks the manager afresh at each call, so after a change of expedition it names the new one's
  // first site.
  static std::string FirstSite() {
    return ExpeditionsManager::Instance->GetExpeditionSiteModels().at(0)->Generator;
  }
};

TEST_F(ShippedExpeditions, TheFirstRunnerCanStaffTheFirstSiteWhichWorksWhileTheGameIsClosed) {
  const RunnerType type = RunnersManager::Instance->GetRunnerType(RunnersManager::FIRST_RUNNER);
  EXPECT_EQ(ExpeditionsManager::Instance->GetSiteType(FirstSite()), static_cast<int>(type));
  ExpeditionSitesManager::Instance->AssignRunner(RunnersManager::FIRST_RUNNER, FirstSite());
  Play("relaunch 3600");
  // The relaunch loads the scene again, and the managers are not to be used before that is done.
  Arrive();

  EXPECT_GT(IdleUserManager::Instance->GetGeneratorFromUser(FirstSite())->Generated, 0);
}

TEST_F(ShippedExpeditions, TheDoorsCloseAndOpenOnTheWayToTheNextExpedition) {
  ASSERT_TRUE(ExpeditionsManager::Instance->CompleteExpedition({}));
  // Taken before the doors start to close, so that the closing counts: 0.3 + 2 = 2.3 s.
  const double start = Time::Real();
  ExpeditionsManager::Instance->NextExpedition();
  EXPECT_TRUE(ZundLoadingScreenManager::Instance->IsLoadingExpedition());
  RunUntil([] { return !ZundLoadingScreenManager::Instance->IsLoadingExpedition(); });
  // A quick reload still leaves the doors shut for 2 s after they have closed, which takes 0.3 s.
  EXPECT_NEAR(Time::Real() - start, 2.3, 0.2);

  EXPECT_EQ(ExpeditionsManager::Instance->GetJustCompleted(), 0);
  EXPECT_TRUE(IdleUserManager::Instance->GetGeneratorFromUser(FirstSite()));
}

TEST_F(ShippedExpeditions, TheArtifactOfARewardIsThatOfItsFirstItem) {
  // Doubled braces are literal ones to fmt; only the single pair takes the name.
  const auto item = [](const std::string& name) {
    return fmt::format(R"({{"$type": "ItemTransaction", "ItemName": "{}", "Amount": 1}})", name);
  };
  const std::string gems = R"({"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 1})";
  const std::string artifact = item(ArtifactsManager::Instance->GetArtifact(3)->ItemName());
  const std::string both =
      fmt::format(R"({{"$type": "MultipleTransaction", "Transactions": [{}, {}]}})", gems, artifact);
  // The last case puts the gems before the artifact and still expects 3: what counts is the first
  // item, not the first transaction.
  const TextMap<int> cases = {{"null", 0}, {gems, 0}, {item("map_meadow"), 0}, {artifact, 3}, {both, 3}};
  for (const auto& [reward, id] : cases) {
    ExpeditionsManager::Instance->GetCurrentExpedition()->Reward =
        FromJson<std::shared_ptr<ITransaction>>(reward);
    EXPECT_EQ(ExpeditionsManager::Instance->GetArtifactReward(), id) << reward;
  }
}

TEST_F(ShippedExpeditions, TheDailyRewardReachesTheTopBarOnlyWithItsFlight) {
  Play("until gone LoadingScreen/Background");
  ExpeditionsManager& ladder = *ExpeditionsManager::Instance;
  const Ref<Node> label = IdleSceneTopDialog::Instance->SoftLabel->GetNode();
  // Reads the number back from the text on screen, so it holds only while the label shows a plain
  // integer.
  const auto shown = [&] { return Text::ToInt(label->Get<Label>()->GetText()).value(); };
  const int before = shown();
  // Called for its effect, as the result is dropped, and before the clock is moved on.
  ladder.GetDailyRewardsScrollsAvailable();
  PlayerManager::Instance->AddTimeTravel(3600);

  const int amount = ladder.CollectDailyReward(label);
  ASSERT_GT(amount, 0);
  // The amount is already known here but the bar still shows the old balance: with 50 before and
  // 20 collected, it reads 50, then 70 after the wait, then 71.
  EXPECT_EQ(shown(), before);
  Play("wait 3");
  EXPECT_EQ(shown(), before + amount);
  // With the flight over, an ordinary transaction shows at once again.
  CurrencyTransaction("soft", 1).ApplyTransaction("", false);
  EXPECT_EQ(shown(), before + amount + 1);
}

TEST_F(ShippedExpeditions, ThePoolServesTheRegionTemplatesOfTheCurrentThemeOnly) {
  auto& pool = dynamic_cast<IdleSceneObjectPool&>(*MainCanvas::Instance->Pool3D);
  // Counts the records instead of looking for one, so a template listed twice fails too.
  const auto serves = [&](std::string_view name) {
    return std::ranges::count_if(pool.ObjectPoolAssets,
                                 [&](const auto& record) { return record->Name() == name; });
  };
  // Gathers the regions of those run templates that the given records contain; the set drops
  // repeats.
  const auto regions = [&](const PoolAssets& records) {
    std::set<std::string> found;
    for (const auto& record : pool.RunRegionAssets) {
      if (Contains(records, record)) found.insert(record->Regions.begin(), record->Regions.end());
    }
    return found;
  };
  EXPECT_EQ(serves("Meadow_1"), 1);
  EXPECT_EQ(serves("Canyon_1"), 0);
  EXPECT_EQ(serves("GoldCart"), 1);
  PoolAssets runs;
  pool.LoadRunRegionAssets(runs, "Tundra");
  EXPECT_THAT(regions(runs), testing::ElementsAre("Tundra"));

  // Another theme's templates take the place of this one's, and the others stay.
  ExpeditionsManager::Instance->CurrentExpedition = 7;
  // Stops here if expedition 7 has another theme, as the counts below would then mean nothing.
  ASSERT_EQ(IdleSceneObjectPool::CurrentTheme(), "Canyon");
  bool reloaded = false;
  pool.UnloadIdleRegionAssets();
  pool.LoadIdleRegionAssetsAsync([&] { reloaded = true; });
  // The callback writes to a local of this test, so the wait also keeps that local alive until it
  // is called.
  RunUntil([&] { return reloaded; });
  EXPECT_EQ(serves("Meadow_1"), 0);
  EXPECT_EQ(serves("Canyon_1"), 1);
  EXPECT_EQ(serves("GoldCart"), 1);

  // Without an expedition neither load adds a record, even where a region is named outright.
  ExpeditionsManager::Instance->CurrentExpedition = ExpeditionsManager::NO_EXPEDITION;
  PoolAssets none;
  pool.LoadIdleRegionAssets(none);
  pool.LoadRunRegionAssets(none, "Tundra");
  EXPECT_TRUE(none.empty());
}

TEST_F(ShippedExpeditions, StartingAChallengeHandsItOverAsTheRunToPlay) {
  const auto challenge = ExpeditionsManager::Instance->ExpeditionChallenges.back();
  ExpeditionsManager::Instance->StartChallenge(challenge);
  // The run is not expected to be active as soon as the call returns, so the test waits for it.
  RunUntil([&] { return RunHelper::ActiveRun() == challenge; });

  EXPECT_TRUE(RunHelper::IsChallenge());
  EXPECT_EQ(RunHelper::SiteToUnlock(), "");
}

}  // namespace
}  // namespace Zund
