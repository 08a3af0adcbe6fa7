/*
 * Connects the generator modifiers to the tables of GeneratorModifiersModel. The concrete types
 * differ in the member pointer they are built with, so the two base classes do the work for them:
 * fetch the singleton, follow the pointer to a table, and pass on multiplier and group. Undo uses
 * the values that the fields hold at that moment, so names, multiplier and group must not change
 * after Apply.
 */
#include "sdk/idle/modifiers/generator_multipliers.h"

#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk", SpecificGeneratorBonusMultiplier);
REGISTER_TYPE_IN("KolbrinSdk", SpecificGeneratorTimeMultiplier);
REGISTER_TYPE_IN("KolbrinSdk", SpecificGeneratorCostMultiplier);
REGISTER_TYPE_IN("KolbrinSdk", AllGeneratorBonusMultiplier);
REGISTER_TYPE_IN("KolbrinSdk", AllGeneratorTimeMultiplier);
REGISTER_TYPE_IN("KolbrinSdk", AllGeneratorCostMultiplier);

void SpecificGeneratorMultiplier::Describe(Fields<SpecificGeneratorMultiplier>& fields) {
  fields.Base<GameplayModifierModel>()
      .Optional("GeneratorNames", &SpecificGeneratorMultiplier::GeneratorNames)
      .Required("Multiplier", &SpecificGeneratorMultiplier::Multiplier);
}

void SpecificGeneratorMultiplier::Apply() {
  GeneratorModifiersModel* model = GeneratorModifiersModel::Instance.Get();
  if (!HasTargets("apply") || !model) return;
  // A name listed twice is scaled twice, and Undo takes it off twice.
  for (const std::string& name : *GeneratorNames) (model->*_tables).Apply(name, Multiplier, Group);
}

void SpecificGeneratorMultiplier::Undo() {
  GeneratorModifiersModel* model = GeneratorModifiersModel::Instance.Get();
  if (!HasTargets("remove") || !model) return;
  for (const std::string& name : *GeneratorNames) (model->*_tables).Undo(name, Multiplier, Group);
}

bool SpecificGeneratorMultiplier::HasTargets(std::string_view verb) const {
  if (GeneratorNames && !GeneratorNames->empty()) return true;
  // typeid(*this) gives the concrete class, so the log tells yield, speed and price modifiers
  // apart.
  LogHelper::LogWarning(
      fmt::format("Unable to {} GameplayModifier '{}'. {} list of generators names to apply modifier", verb,
                  ClassName(typeid(*this)), GeneratorNames ? "Empty" : "Null"));
  return false;
}

void AllGeneratorMultiplier::Describe(Fields<AllGeneratorMultiplier>& fields) {
  fields.Base<GameplayModifierModel>().Required("Multiplier", &AllGeneratorMultiplier::Multiplier);
}

void AllGeneratorMultiplier::Apply() {
  GeneratorModifiersModel* model = GeneratorModifiersModel::Instance.Get();
  if (model) (model->*_table).Apply(Multiplier, Group);
}

void AllGeneratorMultiplier::Undo() {
  GeneratorModifiersModel* model = GeneratorModifiersModel::Instance.Get();
  // The table reports failure only for a group that it has no entry for; an ungrouped multiplier
  // leaves no record to check against.
  if (!model || (model->*_table).Undo(Multiplier, Group)) return;
  LogHelper::LogWarning("Trying to remove a GameplayModifier, but it doesn't seem to be added.");
}

}  // namespace KolbrinSdk
