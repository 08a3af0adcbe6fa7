#pragma once

#include "sdk/core/loading/singleton.h"
#include "sdk/idle/modifiers/multiplier_table.h"

namespace KolbrinSdk {

// The multipliers of the generators' yield, speed and prices: for all of them, and by generator name.
struct GeneratorMultiplierTables {
  MultiplierTable AllGeneratorBonusMultiplierByGroup;
  MultiplierTablesByName SpecificGeneratorsBonusMultipliersByGroup;
  // The length of a cycle is divided by these.
  MultiplierTable AllGeneratorTimeMultiplierByGroup;
  MultiplierTablesByName SpecificGeneratorsTimeMultipliersByGroup;
  MultiplierTable AllGeneratorCostMultiplierByGroup;
  MultiplierTablesByName SpecificGeneratorsCostMultipliersByGroup;
};

// The generator tables in force. Only modifiers change them.
class GeneratorModifiersModel : public Singleton<GeneratorModifiersModel>, public GeneratorMultiplierTables {
 public:
  // A deep copy of the six tables.
  virtual GeneratorMultiplierTables Clone() const;
};

}  // namespace KolbrinSdk
