/*
 * Fills one cell in the choice of runners for a site and decides whether it can be pressed and
 * what a press does. PopulateRunner stores the runner and the site that the other methods read,
 * then sets the pictures, the multiplier, the level and the fitness; without a runner it stops
 * once the cell looks empty. A press arrives at Assign, which passes the runner's name to the
 * site's dialog or, for the runner already at work there, opens the information. While the cell is
 * enabled, changes of gear refresh the multiplier alone.
 */
#include "game/expeditions/sites/expedition_runner_grid_item.h"

#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/decor/interface_effects.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/expeditions/sites/site_pictures.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "game/liveops/notifications/named_notification_dots.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/info/runner_info_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/tier_indicator.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/generators/generators_model.h"

namespace Zund {

REGISTER_TYPE(ExpeditionRunnerGridItem);

void ExpeditionRunnerGridItem::Describe(Fields<ExpeditionRunnerGridItem>& fields) {
  using Self = ExpeditionRunnerGridItem;
  // SpecialtyIcon2 is the one optional field, which is why ShowPictures tests it before use. The
  // two actions are bound by name, so renaming them here breaks whatever refers to them.
  fields.Required("Content", &Self::Content)
      .Required("None", &Self::None)
      .Required("SelectButton", &Self::SelectButton)
      .Required("RunnerIconGroup", &Self::RunnerIconGroup)
      .Required("RunnerIcon", &Self::RunnerIcon)
      .Required("RarityPortrait", &Self::RarityPortrait)
      .Required("RarityTopPortrait", &Self::RarityTopPortrait)
      .Required("RarityBg", &Self::RarityBg)
      .Required("Type", &Self::Type)
      .Required("Level", &Self::Level)
      .Required("Tier", &Self::Tier)
      .Required("RunnerSiteCoinsMultiplier", &Self::RunnerSiteCoinsMultiplier)
      .Required("WorkingTag", &Self::WorkingTag)
      .Required("SpecialtyGroup", &Self::SpecialtyGroup)
      .Required("SpecialtyIcon", &Self::SpecialtyIcon)
      .Optional("SpecialtyIcon2", &Self::SpecialtyIcon2)
      .Required("SpecialtyBonusIcon", &Self::SpecialtyBonusIcon)
      .Required("SpecialtyBonusIcon2", &Self::SpecialtyBonusIcon2)
      .Required("GrayscaleMat", &Self::GrayscaleMat)
      .Action("Assign", &Self::Assign)
      .Action("OpenInfo", &Self::OpenInfo);
}

// Either event can arrive before the cell is populated or while it is empty;
// SetSiteCoinsMultiplier returns early in that case.
void ExpeditionRunnerGridItem::OnEnable() {
  ListenWhileEnabled(RunnersManager::OnGearUpdated, &ExpeditionRunnerGridItem::SetSiteCoinsMultiplier);
  ListenWhileEnabled(GearManager::OnGearUpgraded, &ExpeditionRunnerGridItem::SetSiteCoinsMultiplier);
}

std::string ExpeditionRunnerGridItem::RunnerName() const { return _model ? _model->RunnerName : ""; }

// A cell can be filled again and again, so every state that depends on there being a runner is set
// both ways rather than only switched on.
void ExpeditionRunnerGridItem::PopulateRunner(std::shared_ptr<RunnerModel> runnerModel,
                                              std::shared_ptr<GeneratorItemModel> site, Owner& caller,
                                              Action callback) {
  _model = std::move(runnerModel);
  _site = std::move(site);
  Content->SetName(_model ? _model->RunnerName : "Empty");
  Content->SetAnchoredPosition(Vec2(0));
  // An empty cell never reaches ShowFitness, so this undoes the block that a runner of the wrong
  // type may have left on the button.
  SelectButton->SetInteractable(true);
  RunnerIconGroup->SetActive(_model != nullptr);
  None->SetActive(!_model);
  NamedNotificationDot::RefreshAllIn(*GetNode());
  if (!_model) return;

  // The callback goes no further than this: for an empty cell it is dropped without being run, so
  // a caller must not wait for it there.
  ShowPictures(SitePictures(caller, std::move(callback)));
  SetSiteCoinsMultiplier();
  const RunnersManager::Record owned = RunnersManager::Instance->GetRunnerUserModel(RunnerName());
  Level->SetText(fmt::format("{}{}", Localization::Get("Lv."), owned->Level));
  Tier->SetValue(owned->Tier);
  ShowFitness();
}

void ExpeditionRunnerGridItem::ShowPictures(const SitePictures& pictures) {
  // The rarity's number is part of the sprite names: 2 gives "portrait2", "portrait_bg2" and
  // "portrait_top_2", the last with an underscore before the number.
  const int rarity = static_cast<int>(_model->Rarity);
  pictures.Load(RunnerIcon, "Runners", RunnerName() + "_icon");
  pictures.Load(RarityPortrait, "Rarities", fmt::format("portrait{}", rarity));
  pictures.Load(RarityBg, "Rarities", fmt::format("portrait_bg{}", rarity));
  ZundSpriteManager::Load(RarityTopPortrait, "Rarities", fmt::format("portrait_top_{}", rarity));
  pictures.Type(Type, static_cast<int>(_model->Type));
  pictures.Specialty(SpecialtyIcon, _model->Specialty);
  if (SpecialtyIcon2) pictures.Specialty(SpecialtyIcon2, _model->Specialty);

  const RunnersManager& roster = *RunnersManager::Instance;
  if (const auto skill = roster.GetSkill2(RunnerName()))
    pictures.Load(SpecialtyBonusIcon, "UI", skill->GetIconName());
  if (const auto skill = roster.GetSkill3(RunnerName()))
    pictures.Load(SpecialtyBonusIcon2, "UI", skill->GetIconName());
}

// Needs both a runner and a site. A runner of the wrong type is grey as a whole and cannot be
// pressed; one of the right type who works here with another specialty than the site's has only
// the specialty group grey.
void ExpeditionRunnerGridItem::ShowFitness() {
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  // The tag is for other sites only: a runner assigned to this one counts as assigned too, so
  // WorksHere has to rule that case out.
  WorkingTag->SetActive(ExpeditionSitesManager::Instance->IsRunnerAssigned(RunnerName()) && !WorksHere());

  const bool fitsType = static_cast<int>(_model->Type) == expeditions.GetSiteType(_site->Name);
  // A candidate who does not work here keeps the specialty in color even when it does not match
  // the site's.
  const bool skillsLieIdle = WorksHere() && _model->Specialty != expeditions.GetSiteSpeciality(_site->Name);
  SelectButton->SetInteractable(fitsType);
  // Null is passed when nothing should be grey, which also takes away the grey of a runner shown
  // here before.
  RunnerIconGroup->SetImageMaterial(fitsType ? nullptr : GrayscaleMat.Get());
  SpecialtyGroup->SetImageMaterial(fitsType && !skillsLieIdle ? nullptr : GrayscaleMat.Get());
}

// Reads the multiplier anew on each call, so it serves both for filling the cell and as the
// handler of the gear events.
void ExpeditionRunnerGridItem::SetSiteCoinsMultiplier() {
  if (!_model) return;
  const double multiplier = RunnersManager::Instance->GetSiteCoinsMultiplier(RunnerName());
  RunnerSiteCoinsMultiplier->SetText("x" + FormatHelper::FormatNumber(multiplier, "Multiplier"));
}

// Names are compared, and an empty cell's name is empty, which could match a site without a
// runner. Both callers therefore make sure of a runner first.
bool ExpeditionRunnerGridItem::WorksHere() const {
  return ExpeditionSitesManager::Instance->GetRunnerAssigned(_site->Name) == RunnerName();
}

void ExpeditionRunnerGridItem::Assign() {
  if (!_model) return;
  // Asked at the moment of the press, so an assignment made after the cell was filled still
  // counts.
  if (WorksHere()) return OpenInfo();
  ExpeditionSiteDialog::Instance->Assign(RunnerName());
}

// Also bound as an action of its own, hence its own test for an empty cell.
void ExpeditionRunnerGridItem::OpenInfo() {
  if (!_model) return;
  PanelsEvents::Show<RunnerInfoDialog>(
      "RunnerInfoDialog", PanelBehavior::KeepActive,
      [runner = _model](RunnerInfoDialog& dialog) { dialog.Populate(runner, 0, false, true); });
}

}  // namespace Zund
