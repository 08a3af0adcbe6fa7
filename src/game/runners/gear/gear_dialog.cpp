/*
 * Fills the gear tab with a runner's coins multiplier, level, gear score and worn pieces. Both
 * gear events lead through UpdatePanel and ShowRunner back to Populate, which reads the values
 * again and reuses the sprite group it kept.
 */
#include "game/runners/gear/gear_dialog.h"

#include "engine/ui/label.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/gear/gear_slot_grid_item.h"
#include "game/runners/gear/sell_gear_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {

REGISTER_TYPE(GearDialog);

void GearDialog::Describe(Fields<GearDialog>& fields) {
  fields.Base<RunnerInfoTab>()
      .Required("GearScore", &GearDialog::GearScore)
      .Required("Slots", &GearDialog::Slots)
      .Action("SellGear", &GearDialog::SellGear);
}

void GearDialog::OnEnable() {
  ListenWhileEnabled(RunnersManager::OnGearUpdated, &GearDialog::UpdatePanel);
  ListenWhileEnabled(GearManager::OnGearUpgraded, &GearDialog::UpdatePanel);
}

void GearDialog::UpdatePanel() {
  // An event may come before the first Populate, when there is no runner to draw.
  if (_runnerModel) ShowRunner(_runnerModel);
}

void GearDialog::Populate(std::shared_ptr<RunnerModel> runner, SpriteGroup sprites) {
  _sprites = std::move(sprites);
  // Comes before the rest, as the lines below use the runner's name and dereference the player's
  // record of the runner.
  ShowSummary(std::move(runner), _sprites);
  const double multiplier = RunnersManager::Instance->GetSiteCoinsMultiplier(RunnerName());
  AmountMultiplier->SetText("x" + FormatHelper::FormatNumber(multiplier, "Multiplier"));
  LevelBar->UpdateValues(_runnerUserModel->Level, LevelCap(), false, true);
  GearScore->SetText(fmt::format("{} {}", Localization::Get("Gear_score:"),
                                 GearManager::Instance->GetGearScore(*_runnerUserModel)));
  for (int i = 0; i < Count(WORN_SLOTS); ++i) {
    // Widgets and slots are paired by index. With fewer widgets than worn slots, at() throws
    // instead of reading past the end.
    Slots.at(i)->Populate(GearIn(*_runnerUserModel, WORN_SLOTS[i]), WORN_SLOTS[i], true, false, false,
                          _sprites);
  }
}

void GearDialog::SellGear() {
  PanelsEvents::Show<SellGearDialog>("SellGearDialog", PanelBehavior::KeepActive,
                                     [](SellGearDialog& dialog) { dialog.Populate(); });
}

}  // namespace Zund
