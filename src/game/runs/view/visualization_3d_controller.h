#pragma once

#include "engine/assets/template.h"
#include "game/runs/view/run_theme.h"
#include "game/runs/view/team_view.h"

namespace Zund {

// Shows a run in 3D: a TeamView for each team, filmed by that team's camera. It keeps what the two share,
// which is the theme, the finish and the scripted first run.
class Visualization3DController final : public RunVisualization {
 public:
  // The first-run sequence wants the player to fire a skill. Pausing the scene is up to the listener.
  static inline Event<> OnSkillTutorial;

  static void Describe(Fields<Visualization3DController>& fields);

  // The course of a run
  void Initialize() override { SetEnabled(false); }
  void LoadRun(TrapEncountered trapEncountered, std::shared_ptr<RunModel> run) override;
  void StartRun(const RunTeam& team, const RunTeam& enemyTeam) override;
  void FinishRun(RunState state, Action finished) override;
  void ClearAll() override;

  // The first run. The caller has disabled the controller's monster; its second attack brings the prompt.
  void StartFirstRunSequence() override;
  bool IsPauseCameraSchedulled() const override { return _pauseCameraSchedulled == PROMPTING_ATTACK; }
  // Has the next skill resume a scene that was paused for a later prompt.
  void ResumeAtNextSkill();

  // The monster
  void DoMonsterAttack(TeamType team, AnimationPeak peak) override;
  void DoLastRunnerDead(TeamType team) override { ViewOf(team).KillLastRunner(); }
  void DoLastRunnerDamaged(TeamType team) override { ViewOf(team).HitLastRunner(); }

  // Traps
  void DoTrapAnimation(TeamType team) override { ViewOf(team).SpringTrap(); }
  void DoFrontRunnerDodge(AnimationPeak peak, TeamType team) override;
  void DoFrontRunnerDead(AnimationPeak peak, TeamType team) override { ViewOf(team).ScheduleDeath(peak); }
  void DoFrontRunnerDamaged(AnimationPeak peak, TeamType team) override { ViewOf(team).ScheduleDamage(peak); }

  // Skills and buffs
  void SkillExecuted(const std::string& skillName, const std::string& runnerName, TeamType team,
                     const std::optional<SkillResult>& result) override;
  void PartyBuffActivated(const Buff& /*buff*/, TeamType /*team*/) override {}
  void PartyBuffDeactivated(const Buff& buff, TeamType team) override;
  void RunnerBuffDeactivated(const Buff& buff, const std::string& runnerName, TeamType team) override;
  void DestroyTraps(int count, TeamType team) override { ViewOf(team).DestroyTraps(count); }

  // Runners
  Ref<Runner> GetRunner(const std::string& runnerName, TeamType team) const override;
  Ref<Runner> GetFrontRunner(TeamType team) const override { return ViewOf(team).FrontRunner(); }
  Ref<Runner> GetLastRunner(TeamType team) const override { return ViewOf(team).LastRunner(); }
  Ref<Node> GetRunnerPositionTransform(const std::string& runnerName, TeamType team) const override;

  // Paths
  bool IsPathMoving(TeamType team) const override;
  bool IsLastObjectCentered(TeamType team) const override { return LastObjectZPosition(team) < 0; }
  bool IsLastObjectVisible(TeamType team) const override;
  float LastObjectZPosition(TeamType team) const override { return ViewOf(team).Path().LastZ(); }

  TeamView& ViewOf(TeamType team) { return team == TeamType::PLAYER ? _player : _enemy; }
  const TeamView& ViewOf(TeamType team) const { return team == TeamType::PLAYER ? _player : _enemy; }

  std::vector<RunTheme> RunThemes;

 private:
  static constexpr int PROMPTING_ATTACK = 2;

  void OnCreate() override;
  void OnUpdate() override;
  // A developer may switch the enemy on after loading, when it has no path.
  bool HasEnemyTeam() const { return _currentRun->HasEnemyTeam && _enemy.IsLoaded(); }
  const RunTheme& ThemeNamed(const std::string& name) const;
  void PlayWinningOutro(TeamType team);
  void OnOutroFinished();
  float DelayAfterOutro() const;
  Routine BringInMonster();
  void SetTrapsBreaking(bool enabled);
  void PromptForSkill();
  void OnFirstRunSkillExecuted();
  void OnSecondRunSkillExecuted();

  // Seconds
  float DelayAfterWinningRunWithMonster = 4;
  float DelayAfterWinningRunNoMonster = 2;
  float DelayAfterLosingRun = 1;
  float CameraDamageShakeDuration = 0.1f;
  float CameraDamageShakeFadeDuration = 0.1f;
  float CameraDamageShakeStrength = 2;
  Asset<Template> MonsterTemplate;

  TeamView _player{TeamType::PLAYER};
  TeamView _enemy{TeamType::ENEMY};
  std::shared_ptr<RunModel> _currentRun;
  Action _finishRunCallback;
  // In the first run, the number of the monster's next attack; otherwise 0.
  int _pauseCameraSchedulled = 0;
};

}  // namespace Zund
