#include "platform/cloud/cloud_database.h"
#include "sdk/backend/leagues/league_manager.h"
#include "sdk/backend/leagues/league_service.h"
#include "sdk/backend/progress/progress_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using Backend::ProgressManager;
using WorldProgressTest = BackendTest;

TEST_F(WorldProgressTest, LevelsJoinTheirWorldsAndLockWhenAPrerequisiteFails) {
  SetTable(
      "worlds",
      R"([{"WorldId": 1, "Prereqs": [{"$type": "TimePrereq", "Date": "2100-01-01", "Comparison": "lt"}]}])");
  SetTable("world_levels",
           R"([{"WorldId": 2, "LevelId": 1}, {"WorldId": 1, "LevelId": 1}, {"WorldId": 2, "LevelId": 2}])");
  Boot();
  const auto progress = Load<ProgressManager>();
  EXPECT_EQ(progress->GetAllWorlds().size(), 2u);
  EXPECT_EQ(progress->GetAllLevelsForWorld(2).size(), 2u);
  EXPECT_TRUE(progress->IsWorldLocked(1));
  EXPECT_FALSE(progress->IsWorldLocked(2));
  EXPECT_TRUE(progress->IsWorldLocked(3));
  EXPECT_FALSE(progress->IsLevelLocked(2, 2));
  EXPECT_TRUE(progress->IsLevelLocked(2, 3));
}

TEST_F(WorldProgressTest, OnlyTheBestScoreIsStored) {
  Boot();
  EXPECT_EQ(Load<ProgressManager>()->GetLevelProgress(1, 2)->Score, 0);
  EXPECT_EQ(Player().GetFromPlayerData("progress", MAIN), "");
  for (const int score : {7, 9, 5}) ProgressManager::Instance->SetLevelProgress(1, 2, score);
  Restart();
  EXPECT_EQ(Load<ProgressManager>()->GetLevelProgress(1, 2)->Score, 9);
}

class LeagueTest : public BackendTest {
 protected:
  LeagueTest() {
    Boot();
    Services::Get<Platform::CloudDatabase>().Run(R"(INSERT INTO documents VALUES
      ('leagues', 'a', '{"Id": "big", "Players": 12}'), ('leagues', 'b', '{"Id": "small", "Players": 9}'),
      ('leagues', 'c', '{"Id": "uncounted"}'))");
  }

  std::string Join() {
    CloudLeagueService service;
    service.InitLeagues();
    Step(2);
    return service.PlayerLeague() ? service.PlayerLeague()->LeagueId : "none";
  }
};

TEST_F(LeagueTest, ANewPlayerJoinsTheLeastPopulatedLeague) {
  Load<LeagueManager>();
  EXPECT_EQ(Join(), "none");
  SetTable("leagues", R"({"Tiers": [{}]})");
  EXPECT_EQ(Join(), "small");
  Player().SetPlayerData("League", std::string(R"({"LeagueId": "mine"})"), MAIN);
  EXPECT_EQ(Join(), "mine");
  Player().SetPlayerData("League", std::string("{broken"), MAIN);
  EXPECT_EQ(Join(), "small");
  ExpectError("{broken");
}

TEST_F(LeagueTest, ALimitedLeagueIsJoinedByChanceAndNeverWhenFull) {
  const auto joinsOutOf100 = [&](int maxPlayers) {
    SetTable("leagues", fmt::format(R"({{"Tiers": [{{"MaxPlayers": {}}}]}})", maxPlayers));
    int joins = 0;
    for (int attempt = 0; attempt < 100; ++attempt) joins += Join() == "small";
    return joins;
  };
  EXPECT_EQ(joinsOutOf100(9), 0);
  EXPECT_NEAR(joinsOutOf100(10), 70, 15);
}

}  // namespace
}  // namespace KolbrinSdk
