#include "tests/support/game_test.h"

#include "app/launch.h"

namespace Zund {
namespace {

// The build's content folder is a link into the source tree.
std::filesystem::path JourneyFolder() {
  return std::filesystem::canonical(ShippedOptions().ContentFolders.front()).parent_path() / "tests/journeys";
}

}  // namespace

GameTest::GameTest() : Game({.ContentOverrides = _content.Path()}) {}

GameTest::~GameTest() {
  Game.Kill();
  EXPECT_THAT(Game.Logged.Errors, testing::IsEmpty());
}

void GameTest::Play(std::string_view script) { Game.Run(script, JourneyFolder() / "(test)"); }

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  if (!Game.WaitUntil(condition, seconds)) throw Tools::ScriptError("The condition did not come to hold");
}

void GameTest::WriteContent(const std::string& path, std::string_view text) { _content.Write(path, text); }

void GameTest::ExpectError(std::string_view piece) {
  EXPECT_GT(Game.Logged.TakeErrors(piece), 0) << "No logged error contains: " << piece;
}

}  // namespace Zund
