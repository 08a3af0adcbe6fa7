/*
 * Checks that activated family levels speed up the sites and that their progress is stored,
 * through relaunches, a new expedition and a changed table. Family builds the table rows, levels
 * are activated through the roster, and the result is read from a site's interval, 10 without a
 * bonus, and from the stored text.
 */
#include "game/runners/families/family_models.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

class Families : public ExpeditionTest {
 protected:
  // Each level doubles the speed of all sites.
  static std::string Family(int id, int levels, std::string_view filter = "null") {
    const std::vector<std::string> ladder(levels, R"({"Amount": 1, "Tier": 1,
        "Bonus": {"$type": "SiteProductionTimeMultiplier", "Tag": "Family", "Multiplier": 2}})");
    return fmt::format(R"({{"Id": {}, "Filter": {}, "Levels": [{}]}})", id, filter, Text::Join(ladder, ","));
  }
};

TEST_F(Families, ActiveLevelsApplyOnceAcrossARelaunchAndAnExpedition) {
  SetTable("families", "[" + Family(7, 3) + "]");
  Begin();
  // Levels are activated by index from 0, while the stored Level counts them: indexes 0 and 1 give
  // Level 2 and 10 / (2 * 2) = 2.5.
  Roster().ActivateFamilyBonus(7, 0);
  Roster().ActivateFamilyBonus(7, 1);
  EXPECT_EQ(Interval("A_1"), 2.5);

  Reopen();
  EXPECT_EQ(Player().GetFromPlayerData("families", MAIN), R"([{"Id":7,"Level":2}])");
  EXPECT_EQ(Interval("A_1"), 2.5);
  Expeditions().CompleteExpedition({});
  EXPECT_EQ(Interval("B_1"), 2.5);
}

TEST_F(Families, AChangedTableAddsRecordsAndAppliesOnlyLevelsThatExist) {
  SetTable("families",
           "[" + Family(1, 1) + "," + Family(2, 1, R"({"$type": "TypeRunnerFilterModel", "Type": 2})") + "]");
  Boot();
  Player().SetPlayerData("families", std::string(R"([{"Id":1,"Level":4},{"Id":9,"Level":1}])"), MAIN);
  LoadGame();
  // Level 4 is stored but the table has one level, so the speed doubles once: 10 / 2 = 5.
  EXPECT_EQ(Interval("A_1"), 5);
  EXPECT_TRUE(Roster().Families[0]->Filter->RunnerBelongs(WREN));
  EXPECT_FALSE(Roster().Families[1]->Filter->RunnerBelongs(WREN));
  EXPECT_TRUE(Roster().Families[1]->Filter->RunnerBelongs("Pip"));

  // Saving keeps the stored 4 and the unknown family 9 as they were, and adds family 2 at level 0
  // behind them.
  Roster().SaveRunners();
  EXPECT_EQ(Player().GetFromPlayerData("families", MAIN),
            R"([{"Id":1,"Level":4},{"Id":9,"Level":1},{"Id":2,"Level":0}])");
}

TEST_F(Families, UnreadableProgressIsKeptAsideAndLaterProgressIsSaved) {
  SetTable("families", "[" + Family(1, 1) + "]");
  Boot();
  Player().SetPlayerData("families", std::string("[{"), MAIN);
  LoadGame();
  ExpectError("parse");
  Roster().ActivateFamilyBonus(1, 0);
  Reopen();
  EXPECT_TRUE(Roster().IsFamilyLevelCompleted(1, 0));
  EXPECT_EQ(Player().GetFromPlayerData("families.unreadable", MAIN), "[{");
}

}  // namespace
}  // namespace Zund
