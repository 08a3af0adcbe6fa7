#pragma once

#include "game/runners/roster/runner_model.h"

namespace Zund {

// A rule of one run that changes who may take part, or how strong they are.
class RunModifierModel : public Record {
 public:
  virtual std::string GetLocalizedDescription() const = 0;
  // How the setup screen shows it: a text key, and a sprite of the atlas "RunModifiers". Either may be empty.
  virtual std::string GetNameKey() const = 0;
  virtual std::string GetIconKey() const = 0;
};

// Limits the size of the team.
class RunRunnersAmountRestrictionModifierModel final : public RunModifierModel {
 public:
  static void Describe(Fields<RunRunnersAmountRestrictionModifierModel>& fields);

  std::string GetLocalizedDescription() const override;
  std::string GetNameKey() const override { return "modifier_mod_amount_name"; }
  std::string GetIconKey() const override;

  int MaxRunnersAmount = 0;
};

// Multiplies the health or speed of every runner of both teams.
class RunStatBonusModifierModel final : public RunModifierModel {
 public:
  enum class Type { NONE = 0, HP = 1, SPEED = 2 };

  static void Describe(Fields<RunStatBonusModifierModel>& fields);

  std::string GetLocalizedDescription() const override;
  std::string GetNameKey() const override;
  std::string GetIconKey() const override;

  Type StatType = Type::NONE;
  float Multiplier = 0;
};

// Multiplies the health, speed and power of the runners of one type.
class RunTypePowerBonusModifierModel final : public RunModifierModel {
 public:
  static void Describe(Fields<RunTypePowerBonusModifierModel>& fields);

  std::string GetLocalizedDescription() const override;
  std::string GetNameKey() const override { return "modifier_type_power_name"; }
  std::string GetIconKey() const override;

  Zund::RunnerType RunnerType{};
  float Multiplier = 0;
};

// Keeps the runners of one type out of the team.
class RunTypeRestrictionModifierModel final : public RunModifierModel {
 public:
  static void Describe(Fields<RunTypeRestrictionModifierModel>& fields);

  std::string GetLocalizedDescription() const override;
  std::string GetNameKey() const override { return "modifier_no_type_name"; }
  std::string GetIconKey() const override;

  Zund::RunnerType RunnerType{};
};

}  // namespace Zund
