/*
 * Checks that owned artifacts speed up the sites and that finds survive relaunches and changed
 * tables. The fixture sets small tables before the game boots, a test hands out items, and the
 * effect is read back as a site's interval, which is 10 with no bonus. Finds from an earlier
 * session have to be planted between Boot and LoadGame.
 */
#include "game/runners/artifacts/artifacts_manager.h"
#include "sdk/core/helpers/time_helper.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Artifacts 0, 1, 2 and 7 each double the speed of all sites; the set of 0 and 2 makes it five times faster.
class Artifacts : public ExpeditionTest {
 protected:
  Artifacts() {
    std::vector<std::string> rows, items;
    for (const int id : {0, 1, 2, 7}) {
      // Doubled braces are fmt's way to write a literal brace.
      rows.push_back(fmt::format(
          R"({{"Id": {}, "Effect": {{"$type": "SiteProductionTimeMultiplier", "Multiplier": 2}}}})", id));
      items.push_back(
          fmt::format(R"({{"ItemName": "artifact_{0}"}}, {{"ItemName": "artifact_{0}_part"}})", id));
    }
    SetTable("artifacts", "[" + Text::Join(rows, ",") + "]");
    SetTable("items", "[" + Text::Join(items, ",") + "]");
    SetTable("artifact_sets", R"([{"Id": 4, "Artifacts": [0, 2],
                                   "Effect": {"$type": "SiteProductionTimeMultiplier", "Multiplier": 5}}])");
  }

  ArtifactsManager& Collection() { return *ArtifactsManager::Instance; }
  void BeginWith(std::string stored) {
    Boot();
    Player().SetPlayerData("artifacts", std::move(stored), MAIN);
    LoadGame();
  }
};

TEST_F(Artifacts, AnArtifactIsFoundOnceAndUsesUpItsParts) {
  Begin();
  const auto found = Heard(ArtifactsManager::OnArtifactUnlocked);
  GiveItem("artifact_0_part");
  GiveItem("artifact_0_part");
  GiveItem("artifact_1_part");
  EXPECT_EQ(Interval("A_1"), 10);

  GiveItem("artifact_0");
  GiveItem("artifact_0");
  EXPECT_THAT(*found, ElementsAre(0));
  // 10 / 2 = 5: the second copy doesn't halve it again to 2.5.
  EXPECT_EQ(Interval("A_1"), 5);
  EXPECT_EQ(ItemBalance("artifact_0_part"), 0);
  EXPECT_EQ(ItemBalance("artifact_1_part"), 1);
  // The find is artifact 0, and an Id of 0 is left out of the stored record.
  EXPECT_EQ(Player().GetFromPlayerData("artifacts", MAIN),
            fmt::format(R"([{{"Date":{}}}])", TimeHelper::GetTimeInServer()));
}

TEST_F(Artifacts, ACompleteSetAddsItsEffectWhichOutlastsRelaunchesAndExpeditions) {
  Begin();
  GiveItem("artifact_0");
  GiveItem("artifact_2");
  // The two artifacts and their set multiply: 10 / (2 * 2 * 5) = 0.5.
  EXPECT_DOUBLE_EQ(Interval("A_1"), 0.5);
  Reopen();
  EXPECT_DOUBLE_EQ(Interval("A_1"), 0.5);
  Expeditions().CompleteExpedition({});
  EXPECT_DOUBLE_EQ(Interval("B_1"), 0.5);
}

TEST_F(Artifacts, SteppingWrapsAndEndsWhenNothingIsInReach) {
  Begin();
  GiveItem("artifact_7");
  EXPECT_EQ(Collection().GetNextOwnedArtifact(7), 7);
  EXPECT_EQ(Collection().GetPrevOwnedArtifact(7), 7);
  GiveItem("artifact_0");
  // Artifact 7 is owned too, but it isn't in the set of 0 and 2, so the step from 0 comes back to
  // 0.
  EXPECT_EQ(Collection().GetNextOwnedArtifact(0), 0);
  GiveItem("artifact_2");
  EXPECT_EQ(Collection().GetNextOwnedArtifact(2), 0);
  EXPECT_EQ(Collection().GetPrevOwnedArtifact(0), 2);
}

TEST_F(Artifacts, AFindThatLeftTheTableIsSkippedButKept) {
  BeginWith(R"([{"Id":55,"Date":9},{"Id":1,"Date":9}])");
  ExpectError("artifact 55");
  EXPECT_EQ(Interval("A_1"), 5);
  // A new find has the list written again, and the record of 55 must come through that.
  GiveItem("artifact_0");
  EXPECT_THAT(Player().GetFromPlayerData("artifacts", MAIN), HasSubstr(R"({"Id":55,"Date":9})"));
}

TEST_F(Artifacts, UnreadableFindsAreKeptAsideAndLaterOnesAreSaved) {
  BeginWith("[{");
  ExpectError("parse");
  GiveItem("artifact_0");
  Reopen();
  EXPECT_EQ(Interval("A_1"), 5);
  EXPECT_EQ(Player().GetFromPlayerData("artifacts.unreadable", MAIN), "[{");
}

}  // namespace
}  // namespace Zund
