/*
 * Wraps a driver session, so that tests steer the game with script lines, conditions and content
 * written to a temporary folder.
 */
#include "tests/support/game_test.h"

#include "tools/trials/played_folder.h"

namespace Zund {

GameTest::GameTest() : Game({.ContentOverrides = _content.Path()}) {}

GameTest::~GameTest() {
  // The game quits before the check, so errors logged on its way out count too.
  Game.Kill();
  EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
}

void GameTest::Play(std::string_view script) { Game.Run(script, Tools::JourneyFolder() / "(test)"); }

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  if (!Game.WaitUntil(condition, seconds)) throw Tools::ScriptError("The condition did not come to hold");
}

void GameTest::WriteContent(const std::string& path, std::string_view text) { _content.Write(path, text); }

void GameTest::ExpectError(std::string_view piece) {
  EXPECT_GT(Game.Logged.TakeErrors(piece), 0) << "No logged error contains: " << piece;
}

}  // namespace Zund
