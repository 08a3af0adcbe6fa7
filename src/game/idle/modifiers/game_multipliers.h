#pragma once

#include "game/idle/modifiers/zund_modifiers_model.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/modifiers/generator_modifiers_model.h"

// The modifiers that artifacts, families, items and reset effects carry. Each does nothing in a scene that
// lacks its tables.
namespace Zund {

class TypedMultiplier : public GameplayModifierModel {
 public:
  static void Describe(Fields<TypedMultiplier>& fields);

  Value GetValue() const override { return Multiplier; }

  // A RunnerType, or 0 for all. Only the site and runner multipliers read it.
  int Type = 0;
  double Multiplier = 0;
};

// Scales the sites that take its type of runner. It reaches the sites of the moment only, so its owner
// applies it again after a soft reset.
class SiteMultiplier : public TypedMultiplier {
 public:
  using Tables = MultiplierTablesByName GeneratorMultiplierTables::*;

  explicit SiteMultiplier(Tables tables) : _tables(tables) {}
  // A copy has not been applied.
  SiteMultiplier(const SiteMultiplier& other) : TypedMultiplier(other), _tables(other._tables) {}

  void Apply() override;
  // Undoes the oldest application, on the sites that it reached: the expedition may have changed since.
  void Undo() override;

 private:
  Tables _tables;
  std::deque<std::vector<std::string>> _sitesByApplication;
};

class SiteProductionAmountMultiplier final
    : public Cloneable<SiteProductionAmountMultiplier, SiteMultiplier> {
 public:
  SiteProductionAmountMultiplier()
      : Cloneable(&GeneratorMultiplierTables::SpecificGeneratorsBonusMultipliersByGroup) {}
};

class SiteProductionTimeMultiplier final : public Cloneable<SiteProductionTimeMultiplier, SiteMultiplier> {
 public:
  SiteProductionTimeMultiplier()
      : Cloneable(&GeneratorMultiplierTables::SpecificGeneratorsTimeMultipliersByGroup) {}
};

class SiteCostMultiplier final : public Cloneable<SiteCostMultiplier, SiteMultiplier> {
 public:
  SiteCostMultiplier() : Cloneable(&GeneratorMultiplierTables::SpecificGeneratorsCostMultipliersByGroup) {}
};

// Scales stats of every runner of its type, owned or not.
class RunnerMultiplier : public TypedMultiplier {
 public:
  explicit RunnerMultiplier(RunnerStats stats) : _stats(std::move(stats)) {}

  void Apply() override;
  void Undo() override;

 private:
  RunnerStats _stats;
};

class RunnerSpeedMultiplier final : public Cloneable<RunnerSpeedMultiplier, RunnerMultiplier> {
 public:
  RunnerSpeedMultiplier() : Cloneable(RunnerStats{&ZundModifiersModel::RunnerSpeedMultipliersByGroup}) {}
};

class RunnerHpMultiplier final : public Cloneable<RunnerHpMultiplier, RunnerMultiplier> {
 public:
  RunnerHpMultiplier() : Cloneable(RunnerStats{&ZundModifiersModel::RunnerHpMultipliersByGroup}) {}
};

class PowerMultiplier final : public Cloneable<PowerMultiplier, RunnerMultiplier> {
 public:
  PowerMultiplier()
      : Cloneable(RunnerStats{&ZundModifiersModel::RunnerHpMultipliersByGroup,
                              &ZundModifiersModel::RunnerSpeedMultipliersByGroup}) {}
};

// Scales one danger of every run.
class DangerMultiplier : public TypedMultiplier {
 public:
  using Table = MultiplierTable ZundModifiersModel::*;

  explicit DangerMultiplier(Table table) : _table(table) {}

  void Apply() override;
  void Undo() override;

 private:
  Table _table;
};

class MonsterSpeedMultiplier final : public Cloneable<MonsterSpeedMultiplier, DangerMultiplier> {
 public:
  MonsterSpeedMultiplier() : Cloneable(&ZundModifiersModel::MonsterSpeedMultipliersByGroup) {}
};

class MonsterDamageMultiplier final : public Cloneable<MonsterDamageMultiplier, DangerMultiplier> {
 public:
  MonsterDamageMultiplier() : Cloneable(&ZundModifiersModel::MonsterDamageMultipliersByGroup) {}
};

class TrapDifficultyMultiplier final : public Cloneable<TrapDifficultyMultiplier, DangerMultiplier> {
 public:
  TrapDifficultyMultiplier() : Cloneable(&ZundModifiersModel::TrapDifficultyMultipliersByGroup) {}
};

class TrapDamageMultiplier final : public Cloneable<TrapDamageMultiplier, DangerMultiplier> {
 public:
  TrapDamageMultiplier() : Cloneable(&ZundModifiersModel::TrapDamageMultipliersByGroup) {}
};

// Scales grants of soft currency.
class SoftCurrencyMultiplier final : public Cloneable<SoftCurrencyMultiplier> {
 public:
  static void Describe(Fields<SoftCurrencyMultiplier>& fields);

  void Apply() override;
  void Undo() override;
  Value GetValue() const override { return Multiplier; }

  // Not read.
  int Type = 0;
  float Multiplier = 0;
};

// Adds to the multiplier of the rewarded-video bonus.
class ExtraAdMultiplier final : public Cloneable<ExtraAdMultiplier> {
 public:
  static void Describe(Fields<ExtraAdMultiplier>& fields);

  void Apply() override;
  void Undo() override;
  Value GetValue() const override { return Multiplier; }

  float Multiplier = 0;
};

}  // namespace Zund
