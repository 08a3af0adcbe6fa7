#pragma once

#include "game/runs/definitions/challenge_model.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/race/run_visualization.h"
#include "tests/support/game_test.h"

namespace Zund {

// A run view that shows nothing: it notes what it is asked for, and the test plays its callbacks.
class ScriptedRunView final : public RunVisualization {
 public:
  static void Describe(Fields<ScriptedRunView>&) {}

  void MeetTrap(TeamType team = TeamType::PLAYER, bool isBroken = false) { _trap(nullptr, team, isBroken); }
  // Lands the oldest animation that is still in flight.
  void Peak();

  std::vector<std::string> Requests;
  std::deque<Action> Peaks;
  Action Finish;
  bool PathMoves = true;

 private:
  void Note(const char* request, TeamType team, AnimationPeak peak = {});

  void Initialize() override {}
  void LoadRun(TrapEncountered trap, std::shared_ptr<RunModel>) override { _trap = std::move(trap); }
  void StartRun(const RunTeam&, const RunTeam&) override {}
  void FinishRun(RunState, Action finished) override { Finish = std::move(finished); }
  void ClearAll() override;
  void StartFirstRunSequence() override {}
  bool IsPauseCameraSchedulled() const override { return false; }
  void DoMonsterAttack(TeamType team, AnimationPeak peak) override { Note("attack", team, peak); }
  void DoLastRunnerDead(TeamType team) override { Note("last dies", team); }
  void DoLastRunnerDamaged(TeamType team) override { Note("last hit", team); }
  void DoTrapAnimation(TeamType team) override { Note("trap", team); }
  void DoFrontRunnerDodge(AnimationPeak peak, TeamType team) override { Note("dodge", team, peak); }
  void DoFrontRunnerDead(AnimationPeak peak, TeamType team) override { Note("front dies", team, peak); }
  void DoFrontRunnerDamaged(AnimationPeak peak, TeamType team) override { Note("front hit", team, peak); }
  void SkillExecuted(const std::string&, const std::string&, TeamType,
                     const std::optional<SkillResult>&) override {}
  void PartyBuffActivated(const Buff&, TeamType) override {}
  void PartyBuffDeactivated(const Buff&, TeamType) override {}
  void RunnerBuffDeactivated(const Buff&, const std::string&, TeamType) override {}
  void DestroyTraps(int count, TeamType) override { Requests.push_back(fmt::format("break {}", count)); }
  Ref<Runner> GetRunner(const std::string&, TeamType) const override { return {}; }
  Ref<Runner> GetFrontRunner(TeamType) const override { return {}; }
  Ref<Runner> GetLastRunner(TeamType) const override { return {}; }
  Ref<Node> GetRunnerPositionTransform(const std::string&, TeamType) const override { return GetNode(); }
  bool IsPathMoving(TeamType) const override { return PathMoves; }
  bool IsLastObjectCentered(TeamType) const override { return false; }
  bool IsLastObjectVisible(TeamType) const override { return false; }
  float LastObjectZPosition(TeamType) const override { return 0; }

  TrapEncountered _trap;
};

// The shipped game with a scripted run view. Every runner has speed 10, health 100 and no skill, and the
// player owns the three that are named here.
class RaceTest : public GameTest {
 protected:
  static inline const std::string WREN = "Wren_Tallow", PIP = "Pip_Barley", BRAM = "Bram_Cobble";

  RaceTest();

  // The skill is given as in the table "runners".
  void GiveSkill(const std::string& runnerName, const std::string& json);
  // Opens the setup of Course; a win only counts in Wins.
  void OpenSetup();
  // Front runner first. Returns once the race is on screen.
  void StartRace(const std::vector<std::string>& team);
  void AddRival(const std::string& runnerName);
  // Plays the end of the outro, and waits for the result screen.
  void FinishRace();

  RunController& Race() { return *RunController::Instance; }
  int Counter(const std::string& key);

  // 1,000 m with no danger, though traps would never be dodged and traps and monster would take 60.
  std::shared_ptr<RunModel> Course = std::make_shared<RunModel>();
  Ref<ScriptedRunView> View;
  int Wins = 0;
};

}  // namespace Zund
