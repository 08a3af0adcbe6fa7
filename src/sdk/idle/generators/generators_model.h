#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class GameplayModifierModel;
class ICost;
class ResourceCost;

// A level at which a generator gains a modifier.
struct GeneratorRankModel {
  static void Describe(Fields<GeneratorRankModel>& fields);

  int RequiredAmount = 0;
  std::shared_ptr<GameplayModifierModel> Modifier;
  TextMap<Value> CustomData;
};

// The configuration of one generator.
struct GeneratorItemModel {
  static void Describe(Fields<GeneratorItemModel>& fields);

  std::string Name;
  // The price of the first level. Without one, that level is bought like any other.
  std::shared_ptr<ICost> UnlockCost;
  // The price of a level bought at level 0; each level multiplies it by CostMultiplier.
  std::shared_ptr<ResourceCost> UpgradeCost;
  std::string ResourceGenerated = "points";
  float CostMultiplier = 0;
  // The yield of a cycle at level 1, and what each further level adds.
  double BaseBonus = 0;
  double LevelUpBonus = 0;
  // The seconds of a cycle, before multipliers.
  float Time = 0;
  // By ascending level.
  std::vector<GeneratorRankModel> Ranks;
  TextMap<Value> CustomData;
  std::string Tag;
  // It keeps its yield until collected; it stops after each cycle until told to go on.
  bool WaitForCollection = false;
  bool WaitForGeneration = false;

 private:
  void RequirePrice();
};

using GeneratorList = std::vector<std::shared_ptr<GeneratorItemModel>>;

// The table "generators".
struct GeneratorsModel {
  static constexpr char TABLE[] = "generators";
  static void Describe(Fields<GeneratorsModel>& fields);

  // The highest level of any generator.
  int MaxAmountOfGenerators = 0;
  GeneratorList Generators;
};

}  // namespace KolbrinSdk
