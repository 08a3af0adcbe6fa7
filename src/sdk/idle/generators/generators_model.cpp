/*
 * Maps the keys of the generators table to the fields of its three types, each of which lists its
 * own in Describe. The table holds generators, and a generator holds its ranks. RequirePrice runs
 * once a generator has been read and throws if it has no UpgradeCost.
 */
#include "sdk/idle/generators/generators_model.h"

#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/resources/resource_cost.h"

namespace KolbrinSdk {

void GeneratorRankModel::Describe(Fields<GeneratorRankModel>& fields) {
  fields.Required("RequiredAmount", &GeneratorRankModel::RequiredAmount)
      .Optional("Modifier", &GeneratorRankModel::Modifier)
      .Optional("CustomData", &GeneratorRankModel::CustomData);
}

// UnlockCost may be left out: GeneratorManager then sells the first level as an upgrade, priced
// from UpgradeCost.
void GeneratorItemModel::Describe(Fields<GeneratorItemModel>& fields) {
  fields.Required("Name", &GeneratorItemModel::Name)
      .Optional("UnlockCost", &GeneratorItemModel::UnlockCost)
      .Required("UpgradeCost", &GeneratorItemModel::UpgradeCost)
      .Optional("ResourceGenerated", &GeneratorItemModel::ResourceGenerated)
      .Required("CostMultiplier", &GeneratorItemModel::CostMultiplier)
      .Required("BaseBonus", &GeneratorItemModel::BaseBonus)
      .Optional("LevelUpBonus", &GeneratorItemModel::LevelUpBonus)
      .Required("Time", &GeneratorItemModel::Time)
      .Optional("Ranks", &GeneratorItemModel::Ranks)
      .Optional("CustomData", &GeneratorItemModel::CustomData)
      .Optional("Tag", &GeneratorItemModel::Tag)
      .Optional("WaitForCollection", &GeneratorItemModel::WaitForCollection)
      .Optional("WaitForGeneration", &GeneratorItemModel::WaitForGeneration)
      .AfterRead(&GeneratorItemModel::RequirePrice);
}

// GeneratorManager dereferences UpgradeCost without testing it whenever it prices a level, so a
// null has to be stopped here. The error names the generator to make the entry easy to find.
void GeneratorItemModel::RequirePrice() {
  if (!UpgradeCost) throw DataError(fmt::format("The generator '{}' has no UpgradeCost", Name));
}

void GeneratorsModel::Describe(Fields<GeneratorsModel>& fields) {
  fields.Required("MaxAmountOfGenerators", &GeneratorsModel::MaxAmountOfGenerators)
      .Required("Generators", &GeneratorsModel::Generators);
}

}  // namespace KolbrinSdk
