#include "game/runners/roster/skill_model.h"

#include "sdk/core/localization/localization.h"

namespace Zund {

void SkillModel::Describe(Fields<SkillModel>& fields) {
  fields.Required("Name", &SkillModel::Name)
      .Optional("PowerBase", &SkillModel::PowerBase)
      .Optional("PowerChange", &SkillModel::PowerChange);
}

float SkillModel::GetPower(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  return PowerBase + PowerChange * static_cast<float>(skillRank);
}

std::string SkillModel::GetDescription(const std::shared_ptr<RunnerUserModel>&, int) const {
  return Localization::Get("Skill_" + Name + "_description");
}

std::string SkillModel::GetName(const std::shared_ptr<RunnerUserModel>&) const {
  return Localization::Get("Skill_" + Name + "_name");
}

}  // namespace Zund
