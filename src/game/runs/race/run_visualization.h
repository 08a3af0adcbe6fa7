#pragma once

#include "game/runs/race/run_runner_model.h"

namespace Zund {

class RunModel;
class Runner;

// What shows a run. The controller decides and the view shows; the view calls back, once for each request,
// so that damage and deaths happen in step with what the player sees.
class RunVisualization : public Component {
 public:
  // A team's front runner has come within avoiding distance of a trap.
  using TrapEncountered = std::function<void(Ref<Node> trap, TeamType team, bool isBroken)>;
  // An animation has landed: the runner passes the trap, the monster's blow strikes.
  using AnimationPeak = std::function<void(TeamType team)>;

  struct SpeedModifier {
    int Priority = 0;
    float Value = 0;
    bool AffectsBuffsDuration = false;
  };

  // The course of a run, in this order

  // No per-frame work until StartRun.
  virtual void Initialize() = 0;
  virtual void LoadRun(TrapEncountered trapEncountered, std::shared_ptr<RunModel> run) = 0;
  virtual void StartRun(const RunTeam& team, const RunTeam& enemyTeam) = 0;
  // Plays the outros, then calls back once.
  virtual void FinishRun(RunState state, Action finished) = 0;
  // Gives everything back to the pool.
  virtual void ClearAll() = 0;
  // The scripted opening of a tutorial run.
  virtual void StartFirstRunSequence() = 0;
  virtual bool IsPauseCameraSchedulled() const = 0;

  // The monster, and what its blow does to the last runner

  virtual void DoMonsterAttack(TeamType team, AnimationPeak peak) = 0;
  virtual void DoLastRunnerDead(TeamType team) = 0;
  virtual void DoLastRunnerDamaged(TeamType team) = 0;

  // The trap last reported for the team. A dodge peaks at once, a hit or death when the runner passes it.

  virtual void DoTrapAnimation(TeamType team) = 0;
  virtual void DoFrontRunnerDodge(AnimationPeak peak, TeamType team) = 0;
  virtual void DoFrontRunnerDead(AnimationPeak peak, TeamType team) = 0;
  virtual void DoFrontRunnerDamaged(AnimationPeak peak, TeamType team) = 0;

  // Skills and buffs

  virtual void SkillExecuted(const std::string& skillName, const std::string& runnerName, TeamType team,
                             const std::optional<SkillResult>& result) = 0;
  virtual void PartyBuffActivated(const Buff& buff, TeamType team) = 0;
  virtual void PartyBuffDeactivated(const Buff& buff, TeamType team) = 0;
  virtual void RunnerBuffDeactivated(const Buff& buff, const std::string& runnerName, TeamType team) = 0;
  virtual void DestroyTraps(int count, TeamType team) = 0;

  // Runners; false when there is no such runner, or none is left

  virtual Ref<Runner> GetRunner(const std::string& runnerName, TeamType team) const = 0;
  virtual Ref<Runner> GetFrontRunner(TeamType team) const = 0;
  virtual Ref<Runner> GetLastRunner(TeamType team) const = 0;
  virtual Ref<Node> GetRunnerPositionTransform(const std::string& runnerName, TeamType team) const = 0;

  // A team's path and its last piece

  virtual bool IsPathMoving(TeamType team) const = 0;
  virtual bool IsLastObjectCentered(TeamType team) const = 0;
  virtual bool IsLastObjectVisible(TeamType team) const = 0;
  virtual float LastObjectZPosition(TeamType team) const = 0;
};

}  // namespace Zund
