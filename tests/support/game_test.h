#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game.h"
#include "tools/driver/session.h"

namespace Zund {

// The shipped game in a driver session, launched at its first frame. Any logged error that the test does
// not take with ExpectError fails it.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Runs lines of a journey; a failed one throws, which ends the test. Paths are relative to
  // tests/journeys/.
  void Play(std::string_view script);
  // Throws when the condition does not come to hold in time.
  void RunUntil(const std::function<bool()>& condition, double seconds = 30);
  // Adds a content file for this test, or hides a shipped one.
  void WriteContent(const std::string& path, std::string_view text);
  // Requires a logged error that contains `piece`, and excuses all that do.
  void ExpectError(std::string_view piece);

 private:
  Tools::TemporaryFolder _content;

 protected:
  Tools::Session Game;
};

}  // namespace Zund
