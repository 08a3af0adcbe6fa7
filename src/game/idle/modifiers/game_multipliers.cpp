/*
 * Enters multipliers into shared tables and takes them out again. Apply and Undo hand the table
 * the same Multiplier and Group, so neither value may change between the two calls. Site
 * multipliers write to GeneratorModifiersModel by site name; the others write to
 * ZundModifiersModel, either by runner name or to one table for the whole game.
 */
#include "game/idle/modifiers/game_multipliers.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/runners/roster/runners_manager.h"

namespace Zund {

REGISTER_TYPE(SiteProductionAmountMultiplier);
REGISTER_TYPE(SiteProductionTimeMultiplier);
REGISTER_TYPE(SiteCostMultiplier);
REGISTER_TYPE(RunnerSpeedMultiplier);
REGISTER_TYPE(RunnerHpMultiplier);
REGISTER_TYPE(PowerMultiplier);
REGISTER_TYPE(MonsterSpeedMultiplier);
REGISTER_TYPE(MonsterDamageMultiplier);
REGISTER_TYPE(TrapDifficultyMultiplier);
REGISTER_TYPE(TrapDamageMultiplier);
REGISTER_TYPE(SoftCurrencyMultiplier);
REGISTER_TYPE(ExtraAdMultiplier);

namespace {

ZundModifiersModel* Model() { return ZundModifiersModel::Instance.Get(); }

// Also returns an empty list when the modifiers model is missing. The loops in RunnerMultiplier
// rely on this, as they use Model() without testing it.
RunnerList RunnersOfType(int type) {
  const Ref<RunnersManager> roster = RunnersManager::Instance;
  if (!roster || !Model()) return {};
  return type == 0 ? roster->Runners : roster->GetRunnersByType(static_cast<RunnerType>(type));
}

}  // namespace

void TypedMultiplier::Describe(Fields<TypedMultiplier>& fields) {
  fields.Base<GameplayModifierModel>()
      .Optional("Type", &TypedMultiplier::Type)
      .Required("Multiplier", &TypedMultiplier::Multiplier);
}

void SiteMultiplier::Apply() {
  // The entry is added before the early return, so that each Apply has one for its Undo to remove.
  // If the first Apply reaches no site and the second reaches two, the first Undo drops the empty
  // entry and the second handles the two sites.
  std::vector<std::string>& reached = _sitesByApplication.emplace_back();
  GeneratorModifiersModel* model = GeneratorModifiersModel::Instance.Get();
  if (!model || !ExpeditionSitesManager::Instance) return;
  for (const auto& site : ExpeditionSitesManager::Instance->GetSitesByType(Type)) {
    (model->*_tables).Apply(site->Name, Multiplier, Group);
    reached.push_back(site->Name);
  }
}

// Does nothing when no application is left. If the model is gone, the entry is still dropped,
// which keeps later calls paired.
void SiteMultiplier::Undo() {
  if (_sitesByApplication.empty()) return;
  if (GeneratorModifiersModel* model = GeneratorModifiersModel::Instance.Get()) {
    for (const std::string& site : _sitesByApplication.front())
      (model->*_tables).Undo(site, Multiplier, Group);
  }
  _sitesByApplication.pop_front();
}

void RunnerMultiplier::Apply() {
  for (const auto& runner : RunnersOfType(Type)) {
    // Writes one entry per runner and stat: three runners with both HP and speed make six.
    for (const auto stat : _stats) (Model()->*stat).Apply(runner->RunnerName, Multiplier, Group);
  }
}

// Looks the runners up again and does not remember them as SiteMultiplier does its sites, so it
// counts on the roster giving the same runners for the type as at Apply.
void RunnerMultiplier::Undo() {
  for (const auto& runner : RunnersOfType(Type)) {
    for (const auto stat : _stats) (Model()->*stat).Undo(runner->RunnerName, Multiplier, Group);
  }
}

void DangerMultiplier::Apply() {
  if (Model()) (Model()->*_table).Apply(Multiplier, Group);
}

// The model is tested afresh, as it may have gone since Apply.
void DangerMultiplier::Undo() {
  if (Model()) (Model()->*_table).Undo(Multiplier, Group);
}

void SoftCurrencyMultiplier::Describe(Fields<SoftCurrencyMultiplier>& fields) {
  fields.Base<GameplayModifierModel>()
      .Optional("Type", &SoftCurrencyMultiplier::Type)
      .Required("Multiplier", &SoftCurrencyMultiplier::Multiplier);
}

void SoftCurrencyMultiplier::Apply() {
  if (Model()) Model()->SoftCurrencyMultipliersByGroup.Apply(Multiplier, Group);
}

void SoftCurrencyMultiplier::Undo() {
  if (Model()) Model()->SoftCurrencyMultipliersByGroup.Undo(Multiplier, Group);
}

void ExtraAdMultiplier::Describe(Fields<ExtraAdMultiplier>& fields) {
  fields.Base<GameplayModifierModel>().Required("Multiplier", &ExtraAdMultiplier::Multiplier);
}

void ExtraAdMultiplier::Apply() {
  if (Model()) Model()->ExtraAdMultiplerByGroup.Apply(Multiplier, Group);
}

void ExtraAdMultiplier::Undo() {
  if (Model()) Model()->ExtraAdMultiplerByGroup.Undo(Multiplier, Group);
}

}  // namespace Zund
