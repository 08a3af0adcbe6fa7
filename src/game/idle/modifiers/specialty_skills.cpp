/*
 * Turns a runner's skill into a modifier on one site. Apply gets a modifier of the right kind from
 * the subclass, fills in site, power and tag, and hands it to GameplayModifiersManager. Revert
 * needs no record of it, because it finds the modifier again by a tag made of the runner's name
 * and the kind's suffix.
 */
#include "game/idle/modifiers/specialty_skills.h"

#include <cmath>

#include "game/runners/roster/runners_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/modifiers/generator_multipliers.h"

namespace Zund {

REGISTER_TYPE(SpecialtyProductionMultiplier);
REGISTER_TYPE(SpecialtyTimeMultiplier);
REGISTER_TYPE(SpecialtyCostMultiplier);

SkillModel::Figures SpecialtySkill::GetFigures(const std::shared_ptr<RunnerUserModel>& runner, int skillRank,
                                               int decimals) const {
  return {Figure(GetPower(runner, skillRank), decimals)};
}

std::string SpecialtySkill::GetEffect(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const {
  return Localization::Format("Skill_" + Name + "_effect", GetShownFigures(runner, skillRank)[0]);
}

void SpecialtySkill::Apply(const std::string& runnerName, const std::string& siteName, int rank) const {
  const auto modifier = NewModifier();
  modifier->AimAt(siteName);
  modifier->Multiplier = GetPower(RunnersManager::Instance->GetRunnerUserModel(runnerName), rank);
  // A runner "r1" with the production skill gives "r1_SpecCoins". Revert builds the same string,
  // so a change to one has to be made in the other.
  modifier->Group = modifier->Tag = runnerName + TagSuffix();
  GameplayModifiersManager::Instance->ApplyGameplayModifier(modifier);
}

void SpecialtySkill::Revert(const std::string& runnerName) const {
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(runnerName + TagSuffix());
}

float SpecialtyProductionMultiplier::GetPower(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  // With a PowerBase of 1 and a PowerChange of 1.5, rank 2 gives 1 + 2.25 = 3.25. Rank 0 gives
  // PowerBase + 1, whatever the change.
  return PowerBase + std::pow(PowerChange, static_cast<float>(skillRank));
}

std::shared_ptr<SpecificGeneratorMultiplier> SpecialtyProductionMultiplier::NewModifier() const {
  return std::make_shared<SpecificGeneratorBonusMultiplier>();
}

std::shared_ptr<SpecificGeneratorMultiplier> SpecialtyTimeMultiplier::NewModifier() const {
  return std::make_shared<SpecificGeneratorTimeMultiplier>();
}

std::shared_ptr<SpecificGeneratorMultiplier> SpecialtyCostMultiplier::NewModifier() const {
  return std::make_shared<SpecificGeneratorCostMultiplier>();
}

}  // namespace Zund
