/*
 * Plays the game with random input and records each line in a script that can be replayed. After
 * an opening, Abuse asks NextAction for one line at a time; that picks a habit by weight, and the
 * habit's method builds the text of a command. Play writes the line and then runs it. Picks,
 * points and durations are drawn from one random stream, so the order of the draws decides the
 * whole play.
 */
#include "tools/monkey/monkey.h"

#include "engine/scene/screen.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/scene_loader.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "tools/monkey/balances.h"
#include "tools/monkey/targets.h"

namespace Tools {
namespace {

constexpr double DAY = 86400;
// The shop reports a purchase that the lost network has foiled as an error, by design.
constexpr const char* OFFLINE_ERRORS[] = {"IAP service is not connected",
                                          "PurchaseFailureReason: PaymentDeclined"};

std::string OpeningOf(MonkeyStart start) {
  if (start == MonkeyStart::Fresh) return "comic";
  // The included path lies in the source folder fixed at build time, so the recorded script
  // depends on that folder.
  return fmt::format(R"(include "{}/tests/journeys/common/{}.play")", ZUND_SOURCE_FOLDER,
                     start == MonkeyStart::Late ? "late" : "midgame");
}

// Draws a number up to the total and takes off each weight in turn until nothing is left. With
// weights 560, 60 and 70, a draw of 600 leaves 40 and then -20, so the second is picked. The list
// must not be empty, and the result refers into it.
template <class List, class Weigh>
const auto& PickByWeight(RandomStream& chance, const List& list, Weigh weigh) {
  float total = 0;
  for (const auto& each : list) total += std::invoke(weigh, each);
  float left = chance.Float(0, total);
  for (const auto& each : list) {
    left -= std::invoke(weigh, each);
    if (left <= 0) return each;
  }
  // Rounding may leave a sliver after the last weight.
  return *std::rbegin(list);
}

bool IsRacing() {
  const auto race = Zund::RunController::Instance;
  return race && race->State() == Zund::RunState::RUNNING;
}

bool IsLoading() {
  const auto loader = Zund::SceneLoader::Instance;
  return loader && !loader->IsLoaded;
}

// What was played offline gives way to the cloud's copy when the clock has been set back, by design.
bool MayBeRolledBack() {
  const auto backend = KolbrinSdk::BackendManager::Instance;
  return !backend || backend->IsOffline;
}

bool IsPlayingFreely() {
  const auto island = Zund::ExpeditionDialog::Instance;
  if (!island || !island->IsActiveInHierarchy() || !Zund::ExpeditionScene::Instance || IsLoading())
    return false;
  const auto tutorials = KolbrinSdk::TutorialsManager::Instance;
  return !tutorials->IsAnyTutorialRunning() && tutorials->IsCompleted("EndTutorial");
}

}  // namespace

// The complement differs from the session's seed yet follows from it, so the one number written in
// the script settles this stream too.
Monkey::Monkey(Session& session, const std::filesystem::path& script)
    : _session(session), _script(script), _chance(~session.Options.Seed) {
  if (!_script) throw ScriptError("Cannot write " + script.string());
  _script << "# Replay with ./dev drive --seed " << session.Options.Seed << '\n';
}

void Monkey::Abuse(MonkeyStart start, int actions) {
  for (const char* error : OFFLINE_ERRORS) Play(fmt::format("excuse {}", error));
  Play(OpeningOf(start));
  Play("wait 0.1");
  for (int action = 0; action < actions; ++action) {
    Play(NextAction());
    // Balances are looked at after every action, but the command is played only when it is going
    // to fail, so that the script ends on the failing line.
    if (!ImpossibleBalance().empty()) Play("expect balances");
  }
  Play(GoHome());
  Play("expect balances");
}

void Monkey::Play(const std::string& line) {
  // The names of the targets go in as a comment above the line, and are emptied so that the next
  // line does not repeat them.
  if (!_aimedAt.empty()) _script << '#' << std::exchange(_aimedAt, {}) << '\n';
  // The flush puts the line in the file before it runs, so it is there even if running it ends the
  // process.
  _script << line << std::endl;
  _session.Run(line);
}

std::string Monkey::NextAction() {
  struct Habit {
    float Weight;
    std::string (Monkey::*Line)();
  };
  // The weights are relative and add up to 1028.5: Tap comes about 54 times in 100, Relaunch about
  // once in 411.
  static constexpr Habit HABITS[] = {
      {560, &Monkey::Tap},         {60, &Monkey::TapAnywhere},  {70, &Monkey::TapTwice},
      {25, &Monkey::TapTwoAtOnce}, {30, &Monkey::Drag},         {15, &Monkey::DragOnto},
      {8, &Monkey::Hold},          {4, &Monkey::Pinch},         {25, &Monkey::Back},
      {170, &Monkey::Pause},       {10, &Monkey::Wait},         {8, &Monkey::GoAway},
      {4, &Monkey::ShiftClock},    {5, &Monkey::SwitchNetwork}, {2.5f, &Monkey::Relaunch},
      {30, &Monkey::Windfall},     {2, &Monkey::GoHome},
  };
  if (Application::Current().IsQuitRequested()) return "relaunch";
  // Loading is over in a moment, and would seldom be disturbed.
  if (OneIn(4) && IsLoading()) return OneIn(2) ? GoAway() : OneIn(2) ? SwitchNetwork() : ShiftClock();
  // Left to its habits it would give up every race before the end.
  if (OneIn(4) && IsRacing()) return Wait();
  return (this->*PickByWeight(_chance, HABITS, &Habit::Weight).Line)();
}

std::string Monkey::Tap() { return "tap " + Aim(); }

std::string Monkey::TapAnywhere() { return "tap " + Anywhere(); }

std::string Monkey::TapTwice() { return "tap twice " + Aim(); }

std::string Monkey::TapTwoAtOnce() {
  // Drawn in its own statement, because the order in which arguments are evaluated is not fixed
  // and both calls draw from the same stream.
  const std::string first = Aim();
  return fmt::format("tap both {} {}", first, Aim());
}

std::string Monkey::Drag() {
  const std::string from = OneIn(2) ? Aim() : Anywhere();
  const std::string to = Anywhere();
  return fmt::format("drag {} {} {:.2f}", from, to, Between(0.03, 0.3));
}

std::string Monkey::DragOnto() {
  const std::string from = Aim();
  return fmt::format("drag {} {} 0.1", from, Aim());
}

// A drag from a point to itself is a press that lasts the given time.
std::string Monkey::Hold() {
  const std::string point = Aim();
  return fmt::format("drag {0} {0} {1:.2f}", point, Between(0.3, 2));
}

std::string Monkey::Pinch() { return fmt::format("pinch {:.2f}", Between(0.3, 2)); }

std::string Monkey::Back() { return "back"; }

std::string Monkey::Pause() { return fmt::format("wait {:.2f}", Between(0.03, 0.6)); }

std::string Monkey::Wait() { return fmt::format("wait {:.1f}", Between(1, 8)); }

std::string Monkey::GoAway() { return fmt::format("away {:.0f}", Between(1, 40 * DAY)); }

std::string Monkey::ShiftClock() {
  const double seconds = Between(10, 400 * DAY);
  return fmt::format("clock {:.0f}", OneIn(2) ? seconds : -seconds);
}

std::string Monkey::SwitchNetwork() { return OneIn(3) ? "network off" : "network on"; }

std::string Monkey::Relaunch() {
  const double seconds = Between(1, 40 * DAY);
  return fmt::format("{} {:.0f}", OneIn(2) ? "relaunch" : "kill", seconds);
}

std::string Monkey::GoHome() {
  const std::string home = "go home\nexpect working";
  // The relaunch expects nothing to have changed, so it is left out where progress may be rolled
  // back.
  return OneIn(2) || MayBeRolledBack() ? home : home + "\nrelaunch unchanged";
}

// Outside free play this is only a pause. Otherwise points come in 1/4 of the cases, a chest in
// 3/16 and tasks in 9/16.
std::string Monkey::Windfall() {
  if (!IsPlayingFreely()) return Pause();
  if (OneIn(4)) return fmt::format("island points {:.0f}", Between(1e3, 1e30));
  if (OneIn(4)) return OneIn(2) ? "island chest minor" : "island chest major";
  return OneIn(3) ? "tasks drop 10" : "tasks complete";
}

std::string Monkey::Aim() {
  std::vector<Target> targets = TargetsOnScreen();
  if (targets.empty()) return Anywhere();
  // Without digits, things that differ only by number share one count: Slot1 and Slot2 both become
  // Slot.
  for (Target& target : targets) std::erase_if(target.Path, [](char c) { return c >= '0' && c <= '9'; });
  const Target& target = PickByWeight(_chance, targets, [this](const Target& each) {
    const auto found = _touched.find(each.Path);
    // The more often a thing was touched, the less it weighs: 1 when new, 1/4 after three touches.
    return found == _touched.end() ? 1.0f : 1.0f / static_cast<float>(1 + found->second);
  });
  ++_touched[target.Path];
  _aimedAt += ' ' + target.Path;
  // The script counts y from the opposite edge: on a screen 1920 high, 300 becomes 1620.
  return fmt::format("{:.0f} {:.0f}", target.Point.x, Screen::Size().y - target.Point.y);
}

std::string Monkey::Anywhere() {
  const float x = _chance.Float(0, Screen::Size().x);
  return fmt::format("{:.0f} {:.0f}", x, _chance.Float(0, Screen::Size().y));
}

// Spreads the draws evenly over orders of magnitude, so short times are as common as long ones:
// from 1 to 100, a draw of 0.5 gives 10. Both bounds must be above zero.
double Monkey::Between(double least, double most) {
  return least * std::pow(most / least, _chance.Float(0, 1));
}

}  // namespace Tools
