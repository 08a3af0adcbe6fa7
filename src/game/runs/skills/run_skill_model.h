#pragma once

#include "game/runners/roster/skill_model.h"

namespace Zund {

// A runner's first skill, which fires by itself during a race each time its cooldown has passed.
// TODO: RunSkillModel::Apply and the skill classes.
class RunSkillModel : public SkillModel {
 public:
  enum class Target {
    SELF = 0,
    ONE_AHEAD = 1,
    ONE_BACK = 2,
    PARTY = 3,
    FIRST = 4,
    SECOND = 5,
    THIRD = 6,
    FOURTH = 7,
    LAST = 8,
    EVERYONE_BUT_SELF = 9,
    LOWEST_HP = 10,
    HIGHEST_HP = 11,
  };

  static void Describe(Fields<RunSkillModel>& fields);

  // Seconds
  float GetCooldown(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  float GetDuration(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;

  float CooldownBase = 0;
  float CooldownChange = 0;
  // Below 1, there is no limit.
  int MaxUses = 0;
  // Lower fires first.
  int Priority = 0;
  float DurationBase = 0;
  float DurationChange = 0;
  std::vector<Target> Targets;
  // True aims at the sender's own team, false at the other.
  bool TargetTeam = false;
};

}  // namespace Zund
