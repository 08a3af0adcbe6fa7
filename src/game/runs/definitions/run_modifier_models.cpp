/*
 * Turns each kind of run modifier into what a player sees: a localized description, a name key and
 * an icon key. Descriptions pass the modifier's own values into a localized pattern, while icon
 * keys are built from a number or picked by a case. Values outside the handled cases give an empty
 * key, which the base class allows.
 */
#include "game/runs/definitions/run_modifier_models.h"

#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"

namespace Zund {

REGISTER_TYPE(RunRunnersAmountRestrictionModifierModel);
REGISTER_TYPE(RunStatBonusModifierModel);
REGISTER_TYPE(RunTypePowerBonusModifierModel);
REGISTER_TYPE(RunTypeRestrictionModifierModel);

namespace {

// Gives the enum's name in lower case, to stand inside a sentence. The name comes from the code
// and isn't localized, so renaming an enum value changes the text shown.
template <class Enum>
std::string LowerName(Enum value) {
  return Text::Lower(EnumName(value));
}

std::string MultiplierText(float multiplier) { return FormatHelper::FormatNumber(multiplier, "Multiplier"); }

// The type's number goes into the pattern, so the sprite names depend on the enum's values. The
// range check counts on CLEVER being the lowest type and BRAVE the highest; a type outside it gets
// no icon.
std::string TypeIcon(std::string_view pattern, RunnerType type) {
  const bool known = type >= RunnerType::CLEVER && type <= RunnerType::BRAVE;
  return known ? Format(pattern, static_cast<int>(type)) : "";
}

}  // namespace

void RunRunnersAmountRestrictionModifierModel::Describe(
    Fields<RunRunnersAmountRestrictionModifierModel>& fields) {
  fields.Required("MaxRunnersAmount", &RunRunnersAmountRestrictionModifierModel::MaxRunnersAmount);
}

std::string RunRunnersAmountRestrictionModifierModel::GetLocalizedDescription() const {
  return Localization::Format("run_modifier_runners_amount_restriction", MaxRunnersAmount);
}

// The limit becomes part of the sprite's name: 3 gives "icon_mod_amount3". Each limit in use needs
// a sprite of that name.
std::string RunRunnersAmountRestrictionModifierModel::GetIconKey() const {
  return fmt::format("icon_mod_amount{}", MaxRunnersAmount);
}

void RunStatBonusModifierModel::Describe(Fields<RunStatBonusModifierModel>& fields) {
  fields.Required("StatType", &RunStatBonusModifierModel::StatType)
      .Required("Multiplier", &RunStatBonusModifierModel::Multiplier);
}

// The multiplier goes first and the stat second, the reverse of the type power text below. The
// order has to fit the pattern's placeholders.
std::string RunStatBonusModifierModel::GetLocalizedDescription() const {
  return Localization::Format("run_modifier_stat_multiplier", MultiplierText(Multiplier),
                              LowerName(StatType));
}

// The stat alone picks the key. Multiplier reaches the player through the description. NONE gives
// an empty key.
std::string RunStatBonusModifierModel::GetNameKey() const {
  if (StatType == Type::SPEED) return "modifier_speed_x2_name";
  return StatType == Type::HP ? "modifier_hp_x2_name" : "";
}

std::string RunStatBonusModifierModel::GetIconKey() const {
  if (StatType == Type::SPEED) return "icon_speed_x2";
  return StatType == Type::HP ? "icon_heart_x2" : "";
}

void RunTypePowerBonusModifierModel::Describe(Fields<RunTypePowerBonusModifierModel>& fields) {
  fields.Required("RunnerType", &RunTypePowerBonusModifierModel::RunnerType)
      .Required("Multiplier", &RunTypePowerBonusModifierModel::Multiplier);
}

std::string RunTypePowerBonusModifierModel::GetLocalizedDescription() const {
  return Localization::Format("run_modifier_type_power", LowerName(RunnerType), MultiplierText(Multiplier));
}

// For a type whose number is 2 this gives "icon_type_2_power".
std::string RunTypePowerBonusModifierModel::GetIconKey() const {
  return TypeIcon("icon_type_{0}_power", RunnerType);
}

void RunTypeRestrictionModifierModel::Describe(Fields<RunTypeRestrictionModifierModel>& fields) {
  fields.Required("RunnerType", &RunTypeRestrictionModifierModel::RunnerType);
}

std::string RunTypeRestrictionModifierModel::GetLocalizedDescription() const {
  return Localization::Format("run_modifier_type_restriction", LowerName(RunnerType));
}

std::string RunTypeRestrictionModifierModel::GetIconKey() const {
  return TypeIcon("icon_NO_type_{0}", RunnerType);
}

}  // namespace Zund
