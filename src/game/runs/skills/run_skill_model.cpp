#include "game/runs/skills/run_skill_model.h"

namespace Zund {

void RunSkillModel::Describe(Fields<RunSkillModel>& fields) {
  fields.Base<SkillModel>()
      .Optional("CooldownBase", &RunSkillModel::CooldownBase)
      .Optional("CooldownChange", &RunSkillModel::CooldownChange)
      .Optional("MaxUses", &RunSkillModel::MaxUses)
      .Optional("Priority", &RunSkillModel::Priority)
      .Optional("DurationBase", &RunSkillModel::DurationBase)
      .Optional("DurationChange", &RunSkillModel::DurationChange)
      .Optional("Targets", &RunSkillModel::Targets)
      .Optional("TargetTeam", &RunSkillModel::TargetTeam);
}

float RunSkillModel::GetCooldown(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  return CooldownBase + CooldownChange * static_cast<float>(skillRank);
}

float RunSkillModel::GetDuration(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  return DurationBase + DurationChange * static_cast<float>(skillRank);
}

}  // namespace Zund
