#pragma once

#include "game/idle/modifiers/zund_modifiers_model.h"
#include "sdk/idle/modifiers/generator_multipliers.h"

namespace KolbrinSdk {
struct PlayerItemModel;
}

namespace Zund {

// What a piece of gear does for its wearer. A row of the table "gear_mods" is never applied itself: a clone
// is bound to a worn item with Config. A new level, wearer or site takes a new clone.
class GearModifier : public GameplayModifierModel {
 public:
  static constexpr char TABLE[] = "gear_mods";
  // The entries of a gear item's Data.
  static constexpr char RUNNER_KEY[] = "runner";
  static constexpr char LEVEL_KEY[] = "level";

  static void Describe(Fields<GearModifier>& fields);

  // Takes the item's wearer and level; an unreadable level counts as 1.
  void Config(const PlayerItemModel& item);

  // For display
  Value GetValue() const override { return GetMultiplier(_level); }
  virtual double GetMultiplier(int level) const { return BaseMultiplier + LevelUpMultiplier * (level - 1); }
  // A sprite of the atlas "UI".
  virtual std::string GetIconName() const = 0;
  virtual std::string GetLocalizationKey() const = 0;

  // By which gear definitions list it.
  int ModId = 0;
  // At level 1, and what each further level adds.
  double BaseMultiplier = 0;
  double LevelUpMultiplier = 0;

 protected:
  int _level = 0;
  std::string _runner;
};

// Scales stats of the wearer.
class GearStatModifier : public GearModifier {
 public:
  explicit GearStatModifier(RunnerStats stats) : _stats(std::move(stats)) {}

  void Apply() override;
  void Undo() override;

 private:
  RunnerStats _stats;
};

class GearPowerMultiplier final : public Cloneable<GearPowerMultiplier, GearStatModifier> {
 public:
  GearPowerMultiplier()
      : Cloneable(RunnerStats{&ZundModifiersModel::RunnerSpeedMultipliersByGroup,
                              &ZundModifiersModel::RunnerHpMultipliersByGroup}) {}

  std::string GetIconName() const override { return "icon_power"; }
  std::string GetLocalizationKey() const override { return "Gear_power_multiplier"; }
};

class GearProductionMultiplier final : public Cloneable<GearProductionMultiplier, GearStatModifier> {
 public:
  GearProductionMultiplier()
      : Cloneable(RunnerStats{&ZundModifiersModel::RunnerProductionMultipliersByGroup}) {}

  std::string GetIconName() const override { return "icon_coinmult"; }
  std::string GetLocalizationKey() const override { return "Gear_production_multiplier"; }
};

// Scales the site where the wearer works when it is applied, if any. Its Group plays no part.
class GearSiteModifier : public GearModifier {
 public:
  void Apply() override;
  void Undo() override;

 private:
  virtual std::shared_ptr<SpecificGeneratorMultiplier> NewSpecific() const = 0;

  std::shared_ptr<SpecificGeneratorMultiplier> _specific;
};

class GearTimeMultiplier final : public Cloneable<GearTimeMultiplier, GearSiteModifier> {
 public:
  std::string GetIconName() const override { return "icon_timereduction"; }
  std::string GetLocalizationKey() const override { return "Gear_time_multiplier"; }

 private:
  std::shared_ptr<SpecificGeneratorMultiplier> NewSpecific() const override;
};

class GearCostMultiplier final : public Cloneable<GearCostMultiplier, GearSiteModifier> {
 public:
  // The reciprocal of the configured value: what prices are multiplied by.
  double GetMultiplier(int level) const override { return 1 / GearModifier::GetMultiplier(level); }
  std::string GetIconName() const override { return "icon_worker_costreduction"; }
  std::string GetLocalizationKey() const override { return "Gear_cost_multiplier"; }

 private:
  std::shared_ptr<SpecificGeneratorMultiplier> NewSpecific() const override;
};

}  // namespace Zund
