#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/runs/race/buff.h"
#include "game/runs/skills/skill_result.h"

namespace Zund {

// A runner for the length of one run.
struct RunRunnerModel {
  const std::string& Name() const { return RunnerModel->RunnerName; }
  bool IsAlive() const { return Hp > 0; }

  void Heal(double points) { Hp = std::min(Hp + points, MaxHp); }
  // False when a buff, of the runner or among those of its team, absorbed the hit.
  bool Damage(double points, const BuffList& partyBuffs);
  void ForceDie() { Hp = 0; }

  std::shared_ptr<Zund::RunnerModel> RunnerModel;
  std::shared_ptr<Zund::RunnerUserModel> RunnerUserModel;
  // Game time; -1 until the race starts.
  double SkillCooldownStartTime = -1;
  float SkillMaxCooldown = 0;
  int SkillUses = 0;
  double Hp = 0;
  double MaxHp = 0;
  BuffList Buffs;
  Zund::TeamType TeamType = TeamType::PLAYER;
  std::optional<SkillResult> LastSkillResult;
};

// In race order, front runner first. The dead keep their places.
using RunTeam = std::vector<std::shared_ptr<RunRunnerModel>>;

}  // namespace Zund
