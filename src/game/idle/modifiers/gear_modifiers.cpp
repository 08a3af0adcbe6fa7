/*
 * Turns the runner and level stored on a worn item into multipliers. Config has to run before
 * Apply, since both kinds of modifier read the runner and level it sets. Stat modifiers write to
 * the wearer's tables in ZundModifiersModel, while site modifiers build a second modifier, aim it
 * at the wearer's site and leave the work to it.
 */
#include "game/idle/modifiers/gear_modifiers.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "sdk/backend/player/player_model.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

REGISTER_TYPE(GearPowerMultiplier);
REGISTER_TYPE(GearProductionMultiplier);
REGISTER_TYPE(GearTimeMultiplier);
REGISTER_TYPE(GearCostMultiplier);
REGISTER_TABLE(gear_mods, std::vector<std::shared_ptr<GearModifier>>);

void GearModifier::Describe(Fields<GearModifier>& fields) {
  fields.Base<GameplayModifierModel>()
      .Required("ModId", &GearModifier::ModId)
      .Required("BaseMultiplier", &GearModifier::BaseMultiplier)
      .Optional("LevelUpMultiplier", &GearModifier::LevelUpMultiplier);
}

void GearModifier::Config(const PlayerItemModel& item) {
  _runner = item.Data.GetOr(RUNNER_KEY).ToText();
  _level = Text::ToInt(item.Data.GetOr(LEVEL_KEY).ToText()).value_or(1);
  Tag = ModifierTags::GEAR;
}

void GearStatModifier::Apply() {
  ZundModifiersModel* model = ZundModifiersModel::Instance.Get();
  if (!model) return;
  // With a BaseMultiplier of 1.5 and a LevelUpMultiplier of 0.25, level 3 applies 1.5 + 0.25 * 2 =
  // 2.
  for (const auto stat : _stats) (model->*stat).Apply(_runner, GetMultiplier(_level), Group);
}

void GearStatModifier::Undo() {
  ZundModifiersModel* model = ZundModifiersModel::Instance.Get();
  if (!model) return;
  // The multiplier is computed again rather than remembered, so runner, level and Group must be
  // the same as in Apply.
  for (const auto stat : _stats) (model->*stat).Undo(_runner, GetMultiplier(_level), Group);
}

void GearSiteModifier::Apply() {
  // Without this, an Apply that finds no site would leave an earlier modifier for Undo to take off
  // again.
  _specific = nullptr;
  const std::string site = ExpeditionSitesManager::Instance->GetSiteWhereRunnerIsAssigned(_runner);
  if (site.empty()) return;
  _specific = NewSpecific();
  _specific->AimAt(site);
  _specific->Multiplier = GetMultiplier(_level);
  _specific->Tag = ModifierTags::GEAR;
  _specific->Apply();
}

void GearSiteModifier::Undo() {
  if (_specific) _specific->Undo();
}

std::shared_ptr<SpecificGeneratorMultiplier> GearTimeMultiplier::NewSpecific() const {
  return std::make_shared<SpecificGeneratorTimeMultiplier>();
}

std::shared_ptr<SpecificGeneratorMultiplier> GearCostMultiplier::NewSpecific() const {
  return std::make_shared<SpecificGeneratorCostMultiplier>();
}

}  // namespace Zund
