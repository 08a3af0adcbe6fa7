/*
 * Binds the family tables and the stored progress to their fields by name, and decides who belongs
 * to a family. Both the check by name and the list filter end in the virtual check on a runner, so
 * a new kind of filter overrides only that one.
 */
#include "game/runners/families/family_models.h"

#include "game/runners/roster/runners_manager.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace Zund {

REGISTER_TYPE(RunnerFilterModel);
REGISTER_TYPE(TypeRunnerFilterModel);

bool RunnerFilterModel::RunnerBelongs(const std::string& runnerName) const {
  const auto runner = RunnersManager::Instance->GetRunnerModel(runnerName);
  return runner && RunnerBelongs(*runner);
}

RunnerList RunnerFilterModel::GetRunners(RunnerList runners) const {
  // The list is the method's own copy, so the caller's stays whole. Its entries must not be null.
  std::erase_if(runners, [this](const auto& runner) { return !RunnerBelongs(*runner); });
  return runners;
}

void TypeRunnerFilterModel::Describe(Fields<TypeRunnerFilterModel>& fields) {
  fields.Required("Type", &TypeRunnerFilterModel::Type);
}

void FamilyLevelModel::Describe(Fields<FamilyLevelModel>& fields) {
  fields.Required("Amount", &FamilyLevelModel::Amount)
      .Required("Tier", &FamilyLevelModel::Tier)
      .Required("Bonus", &FamilyLevelModel::Bonus);
}

void FamilyModel::Describe(Fields<FamilyModel>& fields) {
  // A row without a Filter gets the plain one in LoadFamilies.
  fields.Required("Id", &FamilyModel::Id)
      .Optional("Filter", &FamilyModel::Filter)
      .Required("Levels", &FamilyModel::Levels);
}

void FamilyProgressModel::Describe(Fields<FamilyProgressModel>& fields) {
  fields.Required("Id", &FamilyProgressModel::Id)
      .Required("Level", &FamilyProgressModel::Level)
      .NeverNegative();
}

}  // namespace Zund
