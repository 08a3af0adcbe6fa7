/*
 * Checks the roster of runners: how they join, what levels and tiers cost and give, how a race's
 * modifiers change them, and what is stored. Most tests begin a game, set a level or hand out
 * tokens and coins, and compare the roster's answers with numbers worked out from the test tables.
 * Tests of bad stored data plant it between Boot and LoadGame, then save or relaunch to see what
 * is left of it.
 */
#include "game/runs/definitions/run_model.h"
#include "sdk/backend/economy/costs.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;
using RunnerRoster = ExpeditionTest;

TEST_F(RunnerRoster, ARunnerJoinsWithItsFirstTokenAndIsSavedWithEveryMember) {
  Begin();
  const auto unlocked = Heard(RunnersManager::OnUnlockRunner);
  GiveItem("token_Bram");
  GiveItem("token_Bram");
  GiveItem("token_Wren_Tallow");
  // Bram's second token and the token of Wren, who is already there, announce nobody.
  EXPECT_THAT(*unlocked, ElementsAre("Bram"));
  EXPECT_EQ(Roster().GetRewardedRunners().size(), 1u);

  Roster().SaveTeam(Roster().UserRunners);
  Reopen();
  const std::string noGear = R"("HeadId":null,"LHandId":null,"RHandId":null,"BootsId":null})";
  EXPECT_EQ(Player().GetFromPlayerData("runners", MAIN),
            R"([{"RunnerName":"Wren_Tallow","Level":1,"Tier":1,)" + noGear +
                R"(,{"RunnerName":"Bram","Level":1,"Tier":3,)" + noGear + "]");
  // The team comes back with Bram first, although the stored list above has Wren first.
  EXPECT_THAT(Roster().TeamRunners, ElementsAre("Bram", WREN));
  EXPECT_EQ(Roster().GetTierUpCost("Bram")->Amount, 8);
}

TEST_F(RunnerRoster, LevelPricesFollowTheCurveInStepsOfFive) {
  Begin();
  Roster().GetRunnerUserModel(WREN)->Tier = 2;
  // Each price is a multiple of 5.
  for (const auto& [level, price] : {std::pair{1, 130}, {10, 270}, {20, 500}, {30, 730}}) {
    SetLevel(WREN, level);
    EXPECT_EQ(Roster().GetLevelUpCost(WREN)->Amount, price);
  }
  // 62.5 steps.
  SetLevel(WREN, 20);
  Roster().GetRunnerModel(WREN)->LCost = 625;
  // The half step is dropped: 62 * 5 = 310, where rounding it up would give 315.
  EXPECT_EQ(Roster().GetLevelUpCost(WREN)->Amount, 310);
}

TEST_F(RunnerRoster, LevelsStopAtTheTiersLimitAndTiersAtTheTop) {
  Begin();
  const auto runSkillRanks = Heard(RunnersManager::OnSkill1RankUp);
  EXPECT_FALSE(Roster().LevelUp(WREN));
  GiveCurrency("soft", 10000);
  // Tier 1 ends at level 4: three level-ups lead there from level 1, and the fourth is refused
  // with most of the 10000 still in hand.
  for (const bool expected : {true, true, true, false}) EXPECT_EQ(Roster().LevelUp(WREN), expected);
  EXPECT_EQ(Balance("soft"), 10000 - 130 - 140 - 155);
  EXPECT_EQ(runSkillRanks->size(), 2u);
  EXPECT_EQ(Roster().GetSkill1Rank(WREN), 3);
  // 0 means that no further rank is to come.
  EXPECT_EQ(Roster().GetSkill1RankUpLevel(WREN), 0);
  EXPECT_EQ(Roster().GetSkill3RankUpLevel(WREN), 8);

  // One token short of the price of 5. With 20 more there are 24, and the tier-up leaves 19.
  GiveItem("token_Wren_Tallow", 4);
  EXPECT_FALSE(Roster().TierUp(WREN));
  GiveItem("token_Wren_Tallow", 20);
  EXPECT_TRUE(Roster().TierUp(WREN));
  EXPECT_FALSE(Roster().TierUp(WREN));
  EXPECT_EQ(ItemBalance("token_Wren_Tallow"), 19);
  // The new tier has raised the limit that stopped the fourth level-up above.
  EXPECT_TRUE(Roster().LevelUp(WREN));

  EXPECT_EQ(Analytics->Named("LevelUpRunner").at(0).ToJson(),
            R"({"ItemName":"Wren_Tallow","CostSoft":130,"Level":2})");
  EXPECT_EQ(Analytics->Named("TierUpRunner").back().ToJson(),
            R"({"ItemName":"Wren_Tallow","CostTokens":5,"NewTier":2})");
}

TEST_F(RunnerRoster, StatsGrowWithTheLevelAndTheAbsoluteTier) {
  Begin();
  // Bram hasn't joined yet, and a runner the player lacks brings in nothing.
  EXPECT_EQ(Roster().GetSiteCoinsMultiplier("Bram"), 0);
  SetLevel("Bram", 6);

  // Bram starts at tier 3, and the factors 4, 9 and 100 below count from tier 1, not from the tier
  // he joined with. Power takes no such factor here: it adds 15 for each of the 6 levels.
  EXPECT_DOUBLE_EQ(Roster().GetSpeed("Bram"), 15 * 4);
  EXPECT_DOUBLE_EQ(Roster().GetHp("Bram"), 200 * 9);
  EXPECT_DOUBLE_EQ(Roster().GetPower("Bram", 1), 200 + 6 * 15);
  EXPECT_DOUBLE_EQ(Roster().GetSiteCoinsMultiplier("Bram"), 6 * 100);
  EXPECT_DOUBLE_EQ(Roster().GetSiteCoinsMultiplier("Bram", 4), 6 * 1000);
}

TEST_F(RunnerRoster, ARunsModifiersScaleOwnAndEnemyRunnersAndLockTypes) {
  Begin();
  const auto run = FromJson<RunModel>(R"({"Char2": {"RunnerName": "Pip", "Level": 1, "Tier": 2},
      "Modifier1": {"$type": "RunStatBonusModifierModel", "StatType": 2, "Multiplier": 2},
      "Modifier2": {"$type": "RunTypePowerBonusModifierModel", "RunnerType": 1, "Multiplier": 3},
      "Modifier3": {"$type": "RunTypeRestrictionModifierModel", "RunnerType": 3}})");

  EXPECT_EQ(Roster().GetSpeedForRun(WREN, nullptr, run), 60);
  EXPECT_EQ(Roster().GetHpForRun(WREN, nullptr, run), 300);
  // Wren is of type 1, so the second modifier triples her 220 to 660.
  EXPECT_EQ(Roster().GetPowerForRun(WREN, nullptr, run), (100 + 6 * 20) * 3);
  // Pip's level and tier come from the run's own record, since the player doesn't need to have
  // him.
  EXPECT_EQ(Roster().GetSpeedForRun("Pip", run.EnemyRunners().at(0), run), 40);
  EXPECT_TRUE(Roster().IsRunnerLocked(*Roster().GetRunnerModel("Bram"), run));
  EXPECT_FALSE(Roster().IsRunnerLocked(*Roster().GetRunnerModel("Pip"), run));
}

TEST_F(RunnerRoster, TheBestForASiteCountsItsSpecialty) {
  Begin();
  SetLevel(WREN, 3);
  SetLevel("Odo", 2);
  EXPECT_EQ(Roster().GetUserRunnersByTypeSorted(1, 10).at(0)->RunnerName, WREN);
  // Wren is a level ahead, which wins for 10, but for 6 Odo's specialty outweighs that level.
  EXPECT_EQ(Roster().GetUserRunnersByTypeSorted(1, 6).at(0)->RunnerName, "Odo");
  EXPECT_TRUE(Roster().GetUserRunnersByTypeSorted(2, 2).empty());
}

TEST_F(RunnerRoster, AStoredRunnerThatTheTableLacksSitsOutButStaysStored) {
  Boot();
  Player().SetPlayerData("runners", std::string(R"([{"RunnerName": "Gone", "Level": 9, "Tier": 1}, null,
                                                    {"RunnerName": "Odo", "Level": 2, "Tier": 1}])"),
                         MAIN);
  LoadGame();
  // Saving writes the list anew from what was loaded, so this is where a runner left out could be
  // lost.
  Roster().SaveRunners();

  ExpectError("'Gone'");
  EXPECT_EQ(Roster().UserRunners.size(), 1u);
  EXPECT_THAT(Player().GetFromPlayerData("runners", MAIN), testing::HasSubstr(R"("Gone","Level":9)"));
}

TEST_F(RunnerRoster, AnUnreadableStoredRosterIsKeptAsideAndLaterProgressIsSaved) {
  Boot();
  Player().SetPlayerData("runners", std::string("[{oops"), MAIN);
  LoadGame();
  ExpectError("[{oops");
  SetLevel(WREN, 3);
  Reopen();

  EXPECT_EQ(Roster().GetRunnerUserModel(WREN)->Level, 3);
  EXPECT_EQ(Player().GetFromPlayerData("runners.unreadable", MAIN), "[{oops");
}

}  // namespace
}  // namespace Zund
