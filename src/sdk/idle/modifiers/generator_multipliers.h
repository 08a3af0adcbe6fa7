/*
 * Defines modifiers along two axes: which generators they reach, and whether they change yield,
 * speed or prices. The two base classes carry the data and the logic; a concrete class adds only
 * the pointer to its table, which its default constructor hands up through Cloneable. Clone copies
 * that pointer with the other fields, so a copy acts on the same table.
 */
#pragma once

#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/modifiers/generator_modifiers_model.h"

namespace KolbrinSdk {

// Scales the yield, speed or prices of the generators that it names.
class SpecificGeneratorMultiplier : public GameplayModifierModel {
 public:
  using Tables = MultiplierTablesByName GeneratorMultiplierTables::*;

  // A pointer to member names the table without needing the singleton, which is looked up only in
  // Apply and Undo.
  explicit SpecificGeneratorMultiplier(Tables tables) : _tables(tables) {}
  static void Describe(Fields<SpecificGeneratorMultiplier>& fields);

  // Makes it act on that generator alone.
  void AimAt(const std::string& generatorName) { GeneratorNames = std::vector{generatorName}; }

  void Apply() override;
  void Undo() override;
  Value GetValue() const override { return Multiplier; }

  // Unset and empty both mean that the modifier does nothing; the difference shows only in the
  // warning.
  std::optional<std::vector<std::string>> GeneratorNames;
  // Code that builds a modifier itself must set this: without a group, a 0 is rejected with a
  // warning, and as the first of a group it makes the whole result 0.
  double Multiplier = 0;

 private:
  bool HasTargets(std::string_view verb) const;

  Tables _tables;
};

class SpecificGeneratorBonusMultiplier final
    : public Cloneable<SpecificGeneratorBonusMultiplier, SpecificGeneratorMultiplier> {
 public:
  SpecificGeneratorBonusMultiplier()
      : Cloneable(&GeneratorMultiplierTables::SpecificGeneratorsBonusMultipliersByGroup) {}
};

// A multiplier of 2 turns a cycle of 10 seconds into 5, because lengths are divided by these
// tables.
class SpecificGeneratorTimeMultiplier final
    : public Cloneable<SpecificGeneratorTimeMultiplier, SpecificGeneratorMultiplier> {
 public:
  SpecificGeneratorTimeMultiplier()
      : Cloneable(&GeneratorMultiplierTables::SpecificGeneratorsTimeMultipliersByGroup) {}
};

class SpecificGeneratorCostMultiplier final
    : public Cloneable<SpecificGeneratorCostMultiplier, SpecificGeneratorMultiplier> {
 public:
  SpecificGeneratorCostMultiplier()
      : Cloneable(&GeneratorMultiplierTables::SpecificGeneratorsCostMultipliersByGroup) {}
};

// Scales the yield, speed or prices of every generator.
class AllGeneratorMultiplier : public GameplayModifierModel {
 public:
  using Table = MultiplierTable GeneratorMultiplierTables::*;

  explicit AllGeneratorMultiplier(Table table) : _table(table) {}
  static void Describe(Fields<AllGeneratorMultiplier>& fields);

  void Apply() override;
  void Undo() override;
  Value GetValue() const override { return Multiplier; }

  // Its effect depends on Group: two modifiers of 1.5 give 2 within one group, but 2.25 without a
  // group.
  double Multiplier = 0;

 private:
  Table _table;
};

class AllGeneratorBonusMultiplier final
    : public Cloneable<AllGeneratorBonusMultiplier, AllGeneratorMultiplier> {
 public:
  AllGeneratorBonusMultiplier() : Cloneable(&GeneratorMultiplierTables::AllGeneratorBonusMultiplierByGroup) {}
};

class AllGeneratorTimeMultiplier final
    : public Cloneable<AllGeneratorTimeMultiplier, AllGeneratorMultiplier> {
 public:
  AllGeneratorTimeMultiplier() : Cloneable(&GeneratorMultiplierTables::AllGeneratorTimeMultiplierByGroup) {}
};

class AllGeneratorCostMultiplier final
    : public Cloneable<AllGeneratorCostMultiplier, AllGeneratorMultiplier> {
 public:
  AllGeneratorCostMultiplier() : Cloneable(&GeneratorMultiplierTables::AllGeneratorCostMultiplierByGroup) {}
};

}  // namespace KolbrinSdk
