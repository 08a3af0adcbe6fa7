/*
 * Gets a script past a reward: waits for one to become active, then taps the middle of the screen
 * until none is.
 */
#include "game/progression/rewards/rewards_helper.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 30;
constexpr int MOST_TAPS = 200;

void PassReward(Session& session, const Arguments&) {
  if (!session.WaitUntil(&Zund::RewardsHelper::RewardActive, LONGEST_WAIT_SECONDS)) {
    throw ScriptError("No reward is presented");
  }
  const Vec2 middle = session.Options.ScreenSize / 2.0f;
  // Each round first allows a second for the presentation to end, so the last tap has time to work
  // before the limit of 200 is judged.
  for (int taps = 0; !session.WaitUntil([] { return !Zund::RewardsHelper::RewardActive(); }, 1); ++taps) {
    if (taps == MOST_TAPS) throw ScriptError("The presentation does not end");
    session.Run(fmt::format("tap {} {}", middle.x, middle.y));
  }
  session.Wait(1);
}

}  // namespace

REGISTER_SCRIPT_COMMAND("reward pass", ": waits for a chest, and taps through whatever it holds", PassReward);

}  // namespace Tools
