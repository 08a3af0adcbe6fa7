#include "tools/monkey/monkey.h"

#include <unistd.h>

#include <regex>

#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

using Tools::MonkeyStart;

class MonkeyTest : public GameTest {
 protected:
  // The store names each paid purchase by a random transaction, which a replay cannot repeat; the rest of
  // what it grants must be the same.
  static std::string PlayerAsJson() {
    PlayerManager::Instance->RunSaveMethod();
    static const std::regex TRANSACTION(R"((GrantedTransaction_\w+":")[0-9a-f]+)");
    return std::regex_replace(ToJson(PlayerManager::Instance->GetPlayerModel()), TRANSACTION, "$1paid");
  }

  // Kept after the test, for whoever looks into a failure; named by process, as two checkouts may test at
  // once.
  const std::filesystem::path Script = testing::TempDir() + "zund-monkey-" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                                       std::to_string(getpid()) + ".play";

  void Abuse(MonkeyStart start, int actions) {
    EXPECT_NO_THROW(Tools::Monkey(Game, Script).Abuse(start, actions)) << "./dev drive " << Script;
  }
};

constexpr int ACTIONS = 1000;

TEST_F(MonkeyTest, ANewGameStandsAbuse) { Abuse(MonkeyStart::Fresh, ACTIONS); }

TEST_F(MonkeyTest, TheMiddleGameStandsAbuse) { Abuse(MonkeyStart::MidGame, ACTIONS); }

TEST_F(MonkeyTest, TheLateGameStandsAbuse) { Abuse(MonkeyStart::Late, ACTIONS); }

TEST_F(MonkeyTest, ItsScriptReplaysARun) {
  Abuse(MonkeyStart::MidGame, 300);
  const std::string abused = PlayerAsJson();
  Game.Kill();

  Tools::Session replay;
  replay.RunFile(Script);
  EXPECT_EQ(PlayerAsJson(), abused);
  // The first session has heard the replay too, and cannot know what its script excuses.
  Game.Logged.Errors = replay.Logged.Errors;
}

TEST_F(MonkeyTest, ADebtIsNoticed) {
  Play("include common/midgame.play\nexpect balances");
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, -1e9, false);
  EXPECT_THROW(Play("expect balances"), Tools::ScriptError);
}

}  // namespace
}  // namespace Zund
