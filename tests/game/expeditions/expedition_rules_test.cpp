/*
 * Runs the expedition economy through its managers: assigning runners, completing expeditions,
 * unlocking sites, opening chests and winning challenges, then reads back yields, balances and
 * saved counters. A test that replaces a table does so before it begins the game. Time passes only
 * as far as a test asks, so cycles can be counted exactly. Several tests reopen the game midway,
 * because effects are rebuilt from the save there and must come out neither lost nor doubled.
 */
#include "game/runs/run_helper.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_transaction.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;
using ExpeditionProgress = ExpeditionTest;
using SiteRules = ExpeditionTest;
using FloatingChestReward = ExpeditionTest;

TEST_F(ExpeditionProgress, CompletingPaysResetsAndLeadsToTheNext) {
  Begin();
  // The assignment gives the completion a runner and a modifier to clear away.
  Sites().ConfirmAssignment(WREN, "A_1");
  Generators().UpgradeGenerator("A_1", 20, true);
  ASSERT_TRUE(Expeditions().CompleteExpedition({}));

  EXPECT_TRUE(Expeditions().JustCompleted(1));
  EXPECT_TRUE(GameplayModifiersManager::Instance->AppliedModifiers.empty());
  EXPECT_EQ(Generators().GetGeneratorUnlockCost("B_2")->GetCost().AsDouble(), 100);
  EXPECT_EQ(Expeditions().GetSiteMaxLevel("A_1"), 0);
  // The event is not there at once after the completion, so the test waits for it before it reads
  // the properties sent with it.
  RunUntil([&] { return !Analytics->Named("NewPrestige").empty(); }, 120);
  EXPECT_EQ(Analytics->Named("NewPrestige")[0]["AmountPrestigesDone"].AsInt(), 1);
  EXPECT_EQ(Analytics->Properties.at("MaxRankLevel"), "2");

  // The checks so far read the managers in memory; those after the restart read what was saved.
  Restart();
  LoadGame();
  EXPECT_EQ(Expeditions().GetCurrentExpeditionTheme(), "Canyon");
  EXPECT_EQ(Expeditions().GetLastExpedition()->Id, 1);
  EXPECT_EQ(Balance("hard"), 7);
  EXPECT_EQ(Points(), 35);
  EXPECT_EQ(Sites().GetRunnersAssigned(), 0);
  EXPECT_EQ(Sites().GetSitesByType(0).size(), 2u);
}

TEST_F(ExpeditionProgress, TheLastExpeditionCannotBeCompleted) {
  Begin();
  int callbacks = 0;
  // There are three expeditions, so two completions succeed and the third is refused, which leaves
  // the current one at 3 and out of the completed list.
  for (const bool expected : {true, true, false})
    EXPECT_EQ(Expeditions().CompleteExpedition([&] { ++callbacks; }), expected);

  EXPECT_THAT(Expeditions().CompletedExpeditions(), ElementsAre(1, 2));
  EXPECT_EQ(Expeditions().CurrentExpedition, 3);
  EXPECT_GE(callbacks, 1);
}

TEST_F(ExpeditionProgress, ResetEffectsAndModifierItemsReachTheNewSitesOnce) {
  SetTable("soft_reset", R"({"SoftResetEffects": [
      {"$type": "AllGeneratorTimeMultiplier", "Tag": "SoftReset", "Multiplier": 2},
      {"$type": "AllGeneratorTimeMultiplier", "Tag": "SoftReset", "Multiplier": 5}]})");
  SetTable("items", R"([{"$type": "GameplayModifierItemModel", "ItemName": "clock", "IsStackable": true,
      "Modifiers": [{"$type": "SiteProductionTimeMultiplier", "Multiplier": 2}]}])");
  Begin();
  GiveItem("clock", 2);
  // The two clocks stack by multiplying, 2 * 2, so the base of 10 becomes 2.5.
  EXPECT_EQ(Interval("A_1"), 10.0 / 4);

  Expeditions().CompleteExpedition({});
  // The first completion adds the first reset effect: 2.5 / 2 = 1.25. Clocks applied again for the
  // new sites would make it smaller still.
  EXPECT_EQ(Interval("B_1"), 10.0 / 4 / 2);
  Expeditions().CompleteExpedition({});
  // The second effect joins the first, 2 * 5 = 10, which gives 0.25.
  EXPECT_EQ(Interval("C_1"), 10.0 / 4 / 10);
}

TEST_F(ExpeditionProgress, AnUnreadableCompletedListIsToldFromTheCurrentExpedition) {
  Boot();
  Player().SetCounter("currentExpedition", 3, MAIN);
  // A cut-off list cannot be parsed. As expeditions are completed in order, being at the third
  // means that 1 and 2 are done.
  Player().SetPlayerData("completedExpeditions", std::string("[1,"), MAIN);
  LoadGame();

  ExpectError("[1,");
  EXPECT_THAT(Expeditions().CompletedExpeditions(), ElementsAre(1, 2));
  // The unreadable text is kept under a key of its own, so the repair destroys nothing.
  EXPECT_EQ(Player().GetFromPlayerData("completedExpeditions.unreadable", MAIN), "[1,");
}

TEST_F(ExpeditionProgress, AnExpeditionMissingFromTheTableFailsLoadingAndKeepsTheSave) {
  Boot();
  Player().SetCounter("currentExpedition", 9, MAIN);
  Make<ExpeditionsManager>()->StartLoading();

  ExpectError("expedition 9");
  EXPECT_FALSE(Expeditions().IsLoaded);
  // The number in the save stays 9: falling back to another expedition would overwrite the
  // player's progress.
  EXPECT_EQ(Player().GetCounter("currentExpedition", MAIN), 9);
}

TEST_F(ExpeditionProgress, VisualUpgradesGoByTheirIds) {
  // The rows are out of order on purpose. Sorted by Id they give 10, 25, 50, while their order in
  // the table would give 50 first.
  SetTable("site_visual_upgrades",
           R"([{"Id": 2, "Level": 50}, {"Id": 0, "Level": 10}, {"Id": 1, "Level": 25}])");
  Begin();
  EXPECT_THAT(Expeditions().SiteVisualUpgradesProgression(), ElementsAre(10, 25, 50));
}

// Islands have up to ten sites: the ninth is followed by the tenth, not by "_0" or "_91".
TEST(SiteNames, TheirNeighboursChangeTheWholeNumber) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"Expedition14_9", "Expedition14_8", "Expedition14_10"},
      {"Expedition14_10", "Expedition14_9", "Expedition14_11"},
      {"A_1", "A_0", "A_2"}};
  for (const auto& [name, previous, next] : cases) {
    const std::optional<SiteName> site = SiteName::Parse(name);
    ASSERT_TRUE(site) << name;
    // Previous does not check that the site exists: from "A_1" it gives "A_0", a number that Parse
    // itself refuses.
    EXPECT_EQ(site->Previous(), previous);
    EXPECT_EQ(site->Next(), next);
  }
  for (const char* name : {"Expedition14", "Expedition14_", "Expedition14_0", "Expedition14_x"})
    EXPECT_FALSE(SiteName::Parse(name)) << name;
}

TEST_F(SiteRules, ARunnersBonusSkillsAndAutomationFollowItsLevelAndSurviveARestart) {
  Begin();
  GiveCurrency("soft", 10000);
  Sites().AssignRunner(WREN, "A_1");
  // The site yields 5 alone and 10 with the runner. The first level-up makes it 40, and all three
  // 80.
  EXPECT_EQ(Yield("A_1"), 5 * 2);

  Roster().LevelUp(WREN);
  EXPECT_EQ(Yield("A_1"), 5 * 2 * 4);
  // The site still waits after the first level-up and runs on by itself from the second.
  EXPECT_TRUE(Site("A_1").WaitForGeneration);
  Roster().LevelUp(WREN);
  EXPECT_FALSE(Site("A_1").WaitForGeneration);
  Roster().LevelUp(WREN);

  Reopen();
  // Reopening applies the runner's effects anew from the save. Were they added to a stored result,
  // the yield would exceed 80.
  EXPECT_EQ(Yield("A_1"), 5 * 4 * 4);
  EXPECT_EQ(Generators().GetGeneratorUpgradeCost("A_1")->Amount, 15);
}

TEST_F(SiteRules, MovingOrReplacingARunnerTakesEverythingItGave) {
  Begin();
  // Amount 1 makes the second site a working one without paying for it.
  Site("A_2").Amount = 1;
  SetLevel(WREN, 3);
  Sites().ConfirmAssignment(WREN, "A_1");
  // Leaves A_1 partway through a cycle, so that the reset of its ProductionTime can be seen.
  Produce(3);
  Sites().ConfirmAssignment(WREN, "A_2");

  EXPECT_EQ(Sites().GetRunnerAssigned("A_1"), "");
  EXPECT_EQ(Yield("A_1"), 5);
  EXPECT_EQ(Site("A_1").ProductionTime, 0);
  EXPECT_TRUE(Site("A_1").WaitForGeneration);
  EXPECT_EQ(Yield("A_2"), 50 * 3);

  SetLevel("Odo", 2);
  Sites().ConfirmAssignment(WREN, "A_1");
  Sites().ConfirmAssignment("Odo", "A_1");
  EXPECT_FALSE(Sites().IsRunnerAssigned(WREN));
  EXPECT_EQ(Yield("A_1"), 5 * 2);
  // Odo's level 2 is below the automation level of 3, so the automation that Wren brought must go
  // with her.
  EXPECT_TRUE(Site("A_1").WaitForGeneration);
}

// A site's automation is stored with it, but its runner's level decides it: a save whose site runs on below
// its runner's level, or waits above it, is put right at load, and the site then waits after one cycle.
TEST_F(SiteRules, AtLoadASiteIsAutomatedExactlyWhileItsRunnerHasReachedTheAutomationLevel) {
  struct Case {
    int Level;
    bool SavedAutomated;
  };
  // Each saved flag is tried on both sides of the level that decides, 3, so a load that merely
  // trusted the flag would fail in several cases.
  constexpr Case CASES[] = {{1, true}, {2, true}, {3, true}, {4, true}, {2, false}, {3, false}, {4, false}};
  Begin();
  Sites().ConfirmAssignment(WREN, "A_1");
  Site("A_2").Amount = 1;
  for (const auto& [level, savedAutomated] : CASES) {
    SCOPED_TRACE(fmt::format("level {}, saved {}", level, savedAutomated ? "automated" : "waiting"));
    SetLevel(WREN, level);
    // A_2 has no runner and gets the same saved flag, so it must wait in every case.
    for (const char* name : {"A_1", "A_2"}) {
      Site(name).WaitForGeneration = !savedAutomated;
      Site(name).GenerationState = StatesGeneration::GENERATING;
      // Clears what the case before has left, as the cycles are counted from 0.
      Site(name).ProductionTime = Site(name).Generated = 0;
    }
    Reopen();

    const bool automated = level >= 3;
    EXPECT_EQ(Site("A_1").WaitForGeneration, !automated);
    EXPECT_TRUE(Site("A_2").WaitForGeneration) << "a site with no runner";
    // Together 4.5 cycles pass. An automated site completes 2, keeps the half and completes 2
    // more, 4 in all; a waiting one stops after its first.
    Produce(static_cast<float>(2.5 * Interval("A_1")));
    Produce(static_cast<float>(2 * Interval("A_1")));
    EXPECT_EQ(Site("A_1").Generated, Yield("A_1") * (automated ? 4 : 1));
    EXPECT_EQ(Site("A_1").GenerationState, automated ? StatesGeneration::GENERATING : StatesGeneration::IDLE);
  }
}

// Whatever the order of moves, each site is automated exactly while the runner working there qualifies.
TEST_F(SiteRules, AutomationFollowsTheRunnerThroughMovesAndReplacements) {
  const auto expectAutomated = [&](const char* site, int level) {
    // `level` is that of the runner now at the site, with 0 for nobody.
    EXPECT_EQ(Site(site).WaitForGeneration, level < 3) << site;
  };
  const std::vector<std::pair<int, int>> levels{{2, 2}, {2, 3}, {3, 2}, {3, 4}};
  Begin();
  Site("A_2").Amount = 1;
  for (const auto& [wren, odo] : levels) {
    SCOPED_TRACE(fmt::format("Wren at level {}, Odo at {}", wren, odo));
    // After the first round Wren is still at A_2 here, so the level also changes under a runner
    // who is at work.
    SetLevel(WREN, wren);
    SetLevel("Odo", odo);

    Sites().ConfirmAssignment(WREN, "A_1");
    expectAutomated("A_1", wren);
    // A runner works at one site only: the move empties A_1, which must fall back to waiting at
    // once.
    Sites().ConfirmAssignment(WREN, "A_2");
    expectAutomated("A_1", 0);
    expectAutomated("A_2", wren);
    Sites().ConfirmAssignment("Odo", "A_1");
    expectAutomated("A_1", odo);
    Sites().ConfirmAssignment("Odo", "A_2");
    expectAutomated("A_1", 0);
    expectAutomated("A_2", odo);
    Sites().ConfirmAssignment(WREN, "A_1");
    // The same state must come back from the save with both sites occupied.
    Reopen();
    expectAutomated("A_1", wren);
    expectAutomated("A_2", odo);

    // Wren takes an occupied site. Odo is not sent to the one she left but stays without any.
    Sites().ConfirmAssignment(WREN, "A_2");
    EXPECT_FALSE(Sites().IsRunnerAssigned("Odo"));
    expectAutomated("A_1", 0);
    expectAutomated("A_2", wren);
  }
}

TEST_F(SiteRules, SitesUnlockInOrderAndAWonRunUnlocksOneForFree) {
  Begin();
  EXPECT_TRUE(Sites().IsSiteUnlockable("A_2"));
  EXPECT_FALSE(Sites().IsSiteUnlockable("A_3"));
  // There are only three sites here. Asking for a fourth gives false and logs an error, which has
  // to be expected explicitly.
  EXPECT_FALSE(Sites().IsSiteUnlockable("A_4"));
  ExpectError("Site not found: 'A_4'!");

  // The run carries its own handler for a win, which HandleRunWon calls. This one unlocks the site
  // and gives back no reward.
  RunHelper::SetRun(Expeditions().GetSiteUnlockRun("A_2"), &RunHelper::WonUnlockingSite, "A_2");
  EXPECT_FALSE(RunHelper::IsChallenge());
  EXPECT_FALSE(RunHelper::HandleRunWon());

  // 25 is the balance that the game began with, so the site cost nothing.
  EXPECT_EQ(Points(), 25);
  EXPECT_EQ(Site("A_2").GenerationState, StatesGeneration::GENERATING);
  // A_3 opens up only now that A_2 is unlocked.
  EXPECT_TRUE(Sites().IsSiteUnlockable("A_3"));
  EXPECT_EQ(Player().GetFromPlayerData("siteUnlocked", MAIN), "A_2");
  EXPECT_EQ(Sites().GetSitesByTypeInExpedition(2, 1), 1);
}

TEST_F(FloatingChestReward, IsRolledByWeightAndFallsBackToSoftCurrencyWithoutProduction) {
  Begin();
  const auto roll = [&] {
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i) {
      Expeditions().SetChestAdHocReward();
      const auto* currency = dynamic_cast<CurrencyTransaction*>(Expeditions().PreparedChestReward().get());
      // A currency is counted by its key. The other rewards are not currency transactions, so they
      // are told apart by MajorReward.
      ++counts[currency ? currency->CurrencyKey : Expeditions().MajorReward() ? "major" : "minor"];
    }
    return counts;
  };
  Produce(0);
  auto counts = roll();
  // Out of 2000 rolls about half are minor and a fifth each major and soft, which leaves some 200
  // for hard. The margins are about four standard deviations, so a chance failure is rare.
  EXPECT_NEAR(counts["minor"], 1000, 90);
  EXPECT_NEAR(counts["major"], 400, 70);
  EXPECT_NEAR(counts["soft"], 400, 70);

  // With nothing produced, a reward measured by production would be worth nothing.
  Site("A_1").Amount = 0;
  Produce(0);
  counts = roll();
  // The shares of minor and major go to soft: 1000 + 400 + 400 = 1800. Hard keeps its 200.
  EXPECT_NEAR(counts["soft"], 1800, 70);
  EXPECT_EQ(counts["soft"] + counts["hard"], 2000);
}

TEST_F(FloatingChestReward, IsMeasuredWhenTheChestIsOpened) {
  Begin();
  // No reward has been prepared yet, so this opening pays nothing, as the sum at the end shows.
  Expeditions().OpenChestAdHoc();
  Produce(0);
  Expeditions().SetMinorChestAdHocReward();
  // Production rises between the preparing and the opening, so a reward fixed too early would come
  // out smaller.
  Site("A_1").Amount = 4;
  Produce(0);
  Expeditions().OpenChestAdHoc();

  EXPECT_EQ(Points(), 25 + 2 * 60);
}

class LadderRewards : public ExpeditionTest {
 protected:
  LadderRewards() {
    // The rewards of the first challenge are powers of ten, so a sum tells which stars were paid:
    // 110 is the second and the third.
    SetTable("mission_expeditions",
             R"([{"Id": 1, "Expedition": 1, "Reward1": 1, "Reward2": 10, "Reward3": 100},
                                        {"Id": 2, "Expedition": 2, "Reward1": 5}])");
    SetTable("mission_global_rewards", R"([
        {"Stars": 2, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 3}},
        {"Stars": 3, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 4}}])");
    // The first row asks for no stars and the second takes over from 3.
    SetTable("mission_daily_rewards", R"([{"MaxAcumulationDuration": 100, "AcumulationMultiplier": 0.5},
        {"RequiredStars": 3, "MaxAcumulationDuration": 100, "AcumulationMultiplier": 2}])");
    Begin();
    // This multiplier shows which payments it reaches: the daily reward is doubled by it, the
    // ladder's rewards are not.
    Apply(R"({"$type": "SoftCurrencyMultiplier", "Multiplier": 2})");
  }

  // The soft currency of a win of the first challenge that adds these stars.
  int Win(int newStars) {
    // The two star totals grow with each win, while CLStarsLastEarned holds only the latest. All
    // three are set before the win is handled, which pays by them.
    Player().SetCounter("C1Stars", newStars, MAIN, true);
    Player().SetCounter("CLStars", newStars, MAIN, true);
    Player().SetCounter("CLStarsLastEarned", newStars, MAIN);
    RunHelper::SetRun(Expeditions().ExpeditionChallenges[0], &RunHelper::CompleteChallenge);
    return RunHelper::HandleRunWon()->Currencies.at("soft");
  }
};

TEST_F(LadderRewards, NewStarsPayOnceWithEveryMilestoneThatTheyPass) {
  EXPECT_EQ(Win(1), 1);
  EXPECT_FALSE(RunHelper::GetChallengeGlobalReward());
  // From 1 star to 3: the rewards for the second and third, 10 + 100.
  EXPECT_EQ(Win(2), 110);
  // The same win passes the milestones at 2 and at 3 stars, so both are paid together, 3 + 4.
  EXPECT_EQ(RunHelper::GetChallengeGlobalReward()->Currencies.at("hard"), 7);
  EXPECT_EQ(Win(0), 0);
  EXPECT_FALSE(RunHelper::GetChallengeGlobalReward());

  // 1 + 110, although a multiplier of 2 is active.
  EXPECT_EQ(Balance("soft"), 111);
  EXPECT_EQ(Balance("hard"), 7);
}

// What milestones paid is kept with the save until a chest has shown it; two wins' unseen chests show as one.
TEST_F(LadderRewards, MilestonesAreKeptUntilTheirChestHasBeenSeen) {
  Win(1);
  EXPECT_FALSE(Expeditions().UnshownStarReward());
  // The second star earns 3 and the third 4. Neither chest is shown in between, so the two add up
  // to 7.
  Win(1);
  Win(1);
  Reopen();
  ASSERT_TRUE(Expeditions().UnshownStarReward());
  EXPECT_EQ(Expeditions().UnshownStarReward()->Currencies.at("hard"), 7);

  Expeditions().ForgetUnshownStarReward();
  // A win without new stars passes no milestone, so nothing comes back once forgotten, and the
  // balance stays at 7.
  Win(0);
  Reopen();
  EXPECT_FALSE(Expeditions().UnshownStarReward());
  EXPECT_EQ(Balance("hard"), 7);
}

TEST_F(LadderRewards, TheNextChallengeIsNeverOneOfALaterExpedition) {
  Win(2);
  // Two of three stars leave the first challenge the current one.
  EXPECT_EQ(Expeditions().GetCurrentChallenge()->Id, 1);
  Win(1);
  // Its third star finishes it. The other challenge belongs to expedition 2, so there is none
  // until this expedition is completed.
  EXPECT_EQ(Expeditions().GetCurrentChallenge(), nullptr);
  Expeditions().CompleteExpedition({});
  EXPECT_EQ(Expeditions().GetCurrentChallenge(), Expeditions().GetChallengesForCurrentExpedition().at(0));
}

TEST_F(LadderRewards, TheDailyRewardGrowsFromTheFirstLookUpToItsLimit) {
  // The first look pays nothing and starts the clock, so time before it does not count.
  EXPECT_EQ(Expeditions().CollectDailyReward(nullptr), 0);
  Player().AddTimeTravel(7);
  // 7 * 0.5 is 3.5, rounded down to 3.
  EXPECT_EQ(Expeditions().CollectDailyReward(nullptr), 3);
  EXPECT_EQ(Expeditions().CollectDailyReward(nullptr), 0);
  // The call returned 3, but the active multiplier doubles what reaches the balance.
  EXPECT_EQ(Balance("soft"), 6);

  Player().AddTimeTravel(5000);
  // Only 100 of the 5000 count, and 100 * 0.5 = 50.
  EXPECT_EQ(Expeditions().GetDailyRewardsScrollsAvailable(), 50);
  Win(3);
  // The third star brings in the second row, which applies to what has already built up: 100 * 2.
  EXPECT_EQ(Expeditions().GetDailyRewardsScrollsAvailable(), 200);
}

}  // namespace
}  // namespace Zund
