/*
 * Tests the driver's script commands themselves: how they move the simulated clock, and how a
 * failed command or a logged problem is reported with its line.
 */
#include "tests/support/game_test.h"

namespace Zund {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public GameTest {
 protected:
  // With an empty first scene the game stays in Startup, which the scene commands below count on.
  DriverTest() { WriteContent("scenes/Startup.json", R"({"children": []})"); }
};

TEST_F(DriverTest, TheClockRunsOnThroughAbsencesAndLaunches) {
  Play("wait 2\naway 100\nrelaunch 1000\nkill 10000\nclock -50\nuntil scene Startup");
  // 2 + 100 + 1000 + 10000 - 50 = 11052 seconds. Real time starts again at each launch, so it is
  // still near 0 after the kill.
  EXPECT_NEAR(Time::UnixSecondsExact() - Tools::SIMULATED_START, 11052, 0.5);
  EXPECT_LT(Time::Real(), 0.5);
}

TEST_F(DriverTest, AFailedCommandOrALoggedErrorNamesItsLine) {
  const auto failure = [this](const char* script) { return [this, script] { Play(script); }; };
  EXPECT_THAT(failure("# comment\n\nfly away"), ThrowsMessage<Tools::ScriptError>(HasSubstr(":3: fly away")));
  EXPECT_THAT(failure("wait soon"), ThrowsMessage<Tools::ScriptError>(HasSubstr("not a number")));
  EXPECT_THAT(failure("until scene Moon 1"), ThrowsMessage<Tools::ScriptError>(HasSubstr("still 'Startup'")));
  LaunchOwner().After(1.5, [] { Log::Error("lost a wheel"); });
  EXPECT_THAT(failure("wait 1\nwait 1"),
              ThrowsMessage<Tools::ScriptError>(HasSubstr(":2: wait 1\n  the game logged: lost a wheel")));
  // Taken here, or the fixture's destructor would fail the test.
  ExpectError("lost a wheel");
  // So are a missing text and a missing sound, which the game only warns of.
  LaunchOwner().After(1.5, [] { Log::Warning("Missing text 'moon_title'"); });
  EXPECT_THAT(failure("wait 1\nwait 1"),
              ThrowsMessage<Tools::ScriptError>(HasSubstr("Missing text 'moon_title'")));
  LaunchOwner().After(1.5, [] { Log::Warning("Audio \"moon_song\" not found"); });
  EXPECT_THAT(failure("wait 1\nwait 1"), ThrowsMessage<Tools::ScriptError>(HasSubstr("moon_song")));
  LaunchOwner().After(1.5, [] { Log::Warning("Missing text 'moon_title'"); });
  Play("excuse moon_title\nwait 1\nwait 1");
}

}  // namespace
}  // namespace Zund
