/*
 * Makes a race to order by working back from the team's own speed and health, then steers the game
 * to its setup screen or into the race. Both commands read their words with ReadRace, and
 * StartStagedRace builds on LoadStagedRace. Waiting goes through Await, which steps the session
 * and turns a timeout into a ScriptError. The roster is read before any waiting, so the game must
 * already be launched.
 */
#include "tools/driver/staged_race.h"

#include "game/runners/roster/runners_manager.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/setup/run_setup_dialog.h"
#include "game/shell/main_canvas.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace Zund;

constexpr double PATIENCE_SECONDS = 20;

void Await(Session& session, const char* what, const std::function<bool()>& condition) {
  if (!session.WaitUntil(condition, PATIENCE_SECONDS))
    throw ScriptError(fmt::format("Waited in vain for {}", what));
}

// Keeps the order of the names, so the front runner stays first. Calling it again for the same
// names unlocks nobody twice, as owned runners are simply looked up.
UserRunnerList Recruit(const std::vector<std::string>& names) {
  RunnersManager& roster = *RunnersManager::Instance;
  UserRunnerList team;
  for (const std::string& name : names) {
    if (!roster.GetRunnerUserModel(name)) roster.UnlockRunner(name, false, false);
    team.push_back(roster.GetRunnerUserModel(name));
  }
  return team;
}

std::shared_ptr<RunModel> MakeRun(const StagedRace& race, const UserRunnerList& team) {
  const RunnersManager& roster = *RunnersManager::Instance;
  auto run = std::make_shared<RunModel>();
  double speed = 0;
  // The team's speed is the sum of its runners' speeds, taken on a run whose fields are not filled
  // in yet. The figures below derive from it.
  for (const auto& runner : team) speed += roster.GetSpeedForRun(runner->RunnerName, runner, *run);

  run->Title = race.Team.at(0) + "_name";
  run->Theme = race.Theme;
  // Distance is speed times time: a summed speed of 8 over 15 seconds gives 120 meters.
  run->TargetMeters = speed * race.Seconds;
  run->HasTraps = race.TrapInterval > 0;
  run->TrapDistanceInterval = race.TrapInterval;
  // Chosen so that speed divided by difficulty gives DodgeChance back: a speed of 7 and a chance
  // of 0.7 make 10. The chance must not be 0.
  run->TrapDifficulty = speed / race.DodgeChance;
  run->HasMonster = race.Monster;
  run->MonsterSpeed = speed;
  run->MonsterDamageInterval = race.SecondsBetweenAttacks;
  // Both harms are the same share of the front runner's health: 0.2 of 500 is 100.
  run->TrapDamage = run->MonsterDamage = roster.GetHpForRun(race.Team[0], team[0], *run) * race.Harm;

  run->HasEnemyTeam = !race.Rivals.empty();
  // There are five places, and at() throws for a sixth rival. Each rival takes the level and tier
  // of the front runner.
  const std::array places{&run->Char1, &run->Char2, &run->Char3, &run->Char4, &run->Char5};
  for (int i = 0; i < Count(race.Rivals); ++i) {
    *places.at(i) =
        std::make_shared<RunnerUserModel>(RunnerUserModel{race.Rivals[i], team[0]->Level, team[0]->Tier});
  }
  return run;
}

StagedRace ReadRace(const Arguments& arguments) {
  StagedRace race{.Theme = arguments.Word(0), .Seconds = arguments.Number(2)};
  const int size = RoundToInt(arguments.Number(1));
  race.Team = RosterNames(0, size);
  for (int i = 3; i < arguments.Count(); ++i) {
    const std::string& word = arguments.Word(i);
    if (word == "traps") {
      race.TrapInterval = 3;
    } else if (word == "monster") {
      race.Monster = true;
    } else if (word == "rivals") {
      // Rivals are the names that follow the team's: with three runners the team has places 0 to 2
      // and the rivals 3 to 5, wrapping round in a short roster.
      race.Rivals = RosterNames(size, size);
    } else {
      throw ScriptError(fmt::format("'{}' is none of traps, monster and rivals", word));
    }
  }
  return race;
}

void SetUpRace(Session& session, const Arguments& arguments) { LoadStagedRace(session, ReadRace(arguments)); }

void StartRace(Session& session, const Arguments& arguments) {
  StartStagedRace(session, ReadRace(arguments));
}

}  // namespace

std::vector<std::string> RosterNames(int first, int count) {
  const RunnerList& roster = RunnersManager::Instance->Runners;
  std::vector<std::string> names;
  // In a roster of 10, four names from place 8 are those at 8, 9, 0 and 1. The roster must not be
  // empty, and a count above its size repeats names.
  for (int i = first; i < first + count; ++i) names.push_back(roster[i % roster.size()]->RunnerName);
  return names;
}

void LoadStagedRace(Session& session, const StagedRace& race) {
  Await(session, "the assets of runs",
        [] { return MainCanvas::Instance && MainCanvas::Instance->RunEnabled(); });
  const UserRunnerList team = Recruit(race.Team);
  RunnersManager::Instance->SaveTeam(team);
  RunHelper::SetRun(MakeRun(race, team), [] { return RunHelper::Reward(); });

  // Shared with the listener, because a timeout in Await leaves this function before Cancel, and a
  // later event must not write to a dead local variable.
  const auto isShown = std::make_shared<bool>(false);
  // Listening starts before the theme change that leads to LoadRun, so the event cannot be missed
  // however soon it comes.
  Subscription listening = LaunchOwner().Listen(RunController::OnRunLoaded, [isShown] { *isShown = true; });
  MainCanvas::Instance->HandleRunThemeChange(race.Theme, [] { RunController::Instance->LoadRun(); });
  Await(session, "the team setup", [&] { return *isShown; });
  listening.Cancel();
}

void StartStagedRace(Session& session, const StagedRace& race) {
  LoadStagedRace(session, race);
  // Past the setup screen, whose last slots open only in later expeditions.
  RunSetupDialog::Instance->StartRunWith(Recruit(race.Team));
  Await(session, "the race's screen", [] { return !RunSetupDialog::Instance->IsActiveInHierarchy(); });
}

REGISTER_SCRIPT_COMMAND("race setup",
                        "THEME RUNNERS SECONDS [traps] [monster] [rivals]: opens a made-up race", SetUpRace);
REGISTER_SCRIPT_COMMAND("race start", "THEME RUNNERS SECONDS [traps] [monster] [rivals]: also starts it",
                        StartRace);

}  // namespace Tools
