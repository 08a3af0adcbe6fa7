// Firing skills, what they do, and the end of their buffs.

#include "game/runners/roster/runners_manager.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/race/run_visualization.h"
#include "game/runs/skills/run_skill_model.h"
#include "sdk/core/helpers/log_helper.h"

namespace Zund {

namespace {

std::shared_ptr<RunSkillModel> SkillOf(const RunRunnerModel& runner) {
  // Null when Skill1 is empty or of another type, so callers test the result or rely on
  // IsSkillReady having done so.
  return std::dynamic_pointer_cast<RunSkillModel>(runner.RunnerModel->Skill1);
}

bool IsSkillReady(const RunRunnerModel& runner) {
  if (Time::Game() - runner.SkillCooldownStartTime < runner.SkillMaxCooldown) return false;
  const auto skill = SkillOf(runner);
  // A MaxUses below 1 sets no limit; with 2, the skill is ready at 0 and 1 uses and no longer at
  // 2.
  return skill && (skill->MaxUses < 1 || runner.SkillUses < skill->MaxUses);
}

template <class Removed>
void RemoveInactive(BuffList& buffs, Removed removed) {
  // Backwards, so that an erase shifts only entries already visited.
  for (int i = Count(buffs) - 1; i >= 0; --i) {
    if (buffs[i]->IsActive()) continue;
    const std::shared_ptr<Buff> buff = buffs[i];
    buffs.erase(buffs.begin() + i);
    removed(buff);
  }
}

}  // namespace

void RunController::CheckSkills(TeamType team) {
  const RunTeam& runners = TeamOf(team);
  TeamRunParameters& params = ParamsOf(team);
  std::vector<int>& queue = params.SkillsExecutionList;
  for (int i = params.FrontRunnerIndex; i <= params.LastRunnerIndex; ++i) {
    if (IsSkillReady(*runners[i])) queue.push_back(i);
  }
  // Lower Priority fires first, and equal ones keep race order. The cast cannot give null here,
  // since IsSkillReady let only runners with a skill into the queue.
  std::ranges::stable_sort(queue, {}, [&](int index) { return SkillOf(*runners[index])->Priority; });
  // A listener may take a runner out of the queue meanwhile.
  while (!queue.empty()) {
    const int next = queue.front();
    // Taken off before the skill applies: listeners may shorten the queue, and a later erase by
    // position could then drop the wrong runner.
    queue.erase(queue.begin());
    ApplySkill(*runners[next]);
  }
}

void RunController::ApplySkill(RunRunnerModel& runner) {
  const auto skill = SkillOf(runner);
  if (!skill) return;
  // Set before Apply, or a skill that reduces its own runner's cooldown would have that reduction
  // overwritten.
  runner.SkillCooldownStartTime = Time::Game();
  ++runner.SkillUses;
  runner.LastSkillResult = skill->Apply(runner.RunnerUserModel, runner.TeamType == TeamType::ENEMY,
                                        RunnersManager::Instance->GetSkill1Rank(runner.Name()));
  Visualization->SkillExecuted(skill->Name, runner.Name(), runner.TeamType, runner.LastSkillResult);
  OnSkillExecuted.Raise(skill->Name, runner.Name(), runner.TeamType);
}

// Checks neither cooldown nor uses left, yet restarts the one and adds to the other.
void RunController::ExecuteRunnerSkill(const std::string& runnerName) {
  const auto runner = GetRunRunner(runnerName, TeamType::PLAYER);
  if (!runner)
    return LogHelper::LogError(fmt::format("No RunRunnerModel found for runner '{}'!", runnerName));
  ApplySkill(*runner);
  // Otherwise a runner still queued in this step would fire a second time.
  RemoveFirst(_teamParams.SkillsExecutionList, IndexOf(Team, runner));
}

void RunController::AddBuff(const std::shared_ptr<Buff>& buff, bool isPartyBuff, const RunTeam& targets,
                            TeamType targetTeam) {
  if (isPartyBuff) {
    BuffsOf(targetTeam).push_back(buff);
    Visualization->PartyBuffActivated(*buff, targetTeam);
    return OnPartyBuffActivated.Raise(buff, targetTeam);
  }
  // The targets hold the same object, so its ageing and its consumption are common to them all.
  for (const auto& target : targets) {
    target->Buffs.push_back(buff);
    OnRunnerBuffActivated.Raise(buff, target->Name(), targetTeam);
  }
}

// Advance calls this after the skills and before it measures speed, so a buff that ends in this
// step no longer counts towards the distance.
void RunController::RemoveInactiveTemporaryBuffs(TeamType team) {
  // A buff that several runners share still ages once.
  BuffList inForce = BuffsOf(team);
  for (const auto& runner : TeamOf(team)) {
    for (const auto& buff : runner->Buffs) {
      if (!Contains(inForce, buff)) inForce.push_back(buff);
    }
  }
  for (const auto& buff : inForce) buff->Tick(Time::Delta());

  RemoveInactive(BuffsOf(team), [&](const std::shared_ptr<Buff>& buff) {
    Visualization->PartyBuffDeactivated(*buff, team);
    OnPartyBuffDeactivated.Raise(buff, team);
  });
  for (const auto& runner : TeamOf(team)) {
    RemoveInactive(runner->Buffs, [&](const std::shared_ptr<Buff>& buff) {
      Visualization->RunnerBuffDeactivated(*buff, runner->Name(), team);
      OnRunnerBuffDeactivated.Raise(buff, runner->Name(), team);
    });
  }
}

void RunController::ReduceCooldown(float seconds, const RunTeam& targets) {
  for (const auto& target : targets) {
    // With a cooldown of 8 begun at 20, taking off 3 moves the start to 17 and readiness from 28
    // to 25.
    target->SkillCooldownStartTime -= seconds;
    OnRunnerCooldownReduced.Raise(seconds, target->Name());
  }
}

void RunController::IncrementProgress(float meters, TeamType team) {
  double& distance = ParamsOf(team).CurrentMeters;
  // Stops at the goal: 980 of 1000 plus 50 gives 1000, though the event still reports 50. The next
  // CalculateRunState draws the result.
  distance = std::min(distance + meters, TargetMeters());
  OnProgressIncremented.Raise(meters, team);
}

void RunController::Heal(double points, const RunTeam& targets, TeamType team) {
  for (const auto& target : targets) {
    target->Heal(points);
    // Reports the points asked for, even where MaxHp cut the gain short.
    OnRunnerHealed.Raise(points, target->Name(), team);
  }
}

// A party shield used up by the first target still covers the rest, since it stays listed until
// the next step.
void RunController::Damage(double points, const RunTeam& targets, TeamType team) {
  for (const auto& target : targets)
    OnRunnerDamaged.Raise(target->Damage(points, BuffsOf(team)) ? -points : 0, target->Name(), team);
}

void RunController::FreezeMonster(float seconds, TeamType team) {
  // Replaces the time already run up. After a freeze of 3 the timer climbs from -3 to 0 before the
  // usual interval begins, and a second freeze does not add to the first.
  ParamsOf(team).MonsterTimer = -seconds;
  OnMonsterAttackDelayIncremented.Raise(seconds, team);
}

void RunController::DestroyTraps(int count, TeamType team) { Visualization->DestroyTraps(count, team); }

}  // namespace Zund
