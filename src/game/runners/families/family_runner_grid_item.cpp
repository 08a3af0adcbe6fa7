/*
 * Fills a cell with a runner's icon, rarity art, type and tier, and hands taps to the callback it
 * was given. Populate has to come first, because the name and the tap both use the model it
 * stores. ShowFit is a further step for a choice of runners: it drops the tick that Populate set
 * and dims instead.
 */
#include "game/runners/families/family_runner_grid_item.h"

#include "engine/ui/image.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/runners/widgets/tier_indicator.h"

namespace Zund {

REGISTER_TYPE(FamilyRunnerGridItem);

void FamilyRunnerGridItem::Describe(Fields<FamilyRunnerGridItem>& fields) {
  fields.Required("RunnerIcon", &FamilyRunnerGridItem::RunnerIcon)
      .Required("RarityBg", &FamilyRunnerGridItem::RarityBg)
      .Required("RarityBorder", &FamilyRunnerGridItem::RarityBorder)
      .Required("Type", &FamilyRunnerGridItem::Type)
      .Required("Tier", &FamilyRunnerGridItem::Tier)
      .Required("Tick", &FamilyRunnerGridItem::Tick)
      .Optional("SelectionCover", &FamilyRunnerGridItem::SelectionCover)
      .Optional("Dim", &FamilyRunnerGridItem::Dim)
      .Action("ButtonClick", &FamilyRunnerGridItem::ButtonClick);
}

void FamilyRunnerGridItem::Populate(std::shared_ptr<RunnerModel> runnerModel, bool valid,
                                    const SpriteGroup& sprites, Clicked buttonClickCallback) {
  _buttonClickCallback = std::move(buttonClickCallback);
  // Stored before anything is drawn, as the lines below read the runner through Model. It must not
  // be null.
  Model = std::move(runnerModel);
  Tick->SetActive(valid);
  RunnerSprites::Icon(RunnerIcon, *Model, sprites);
  RunnerSprites::Background(RarityBg, Model->Rarity, sprites);
  RunnerSprites::Frame(RarityBorder, Model->Rarity, sprites);
  RunnerSprites::Type(Type, *Model, sprites);
  // The tier belongs to the player's record of the runner, not to the runner's model.
  if (const auto record = RunnersManager::Instance->GetRunnerUserModel(RunnerName()))
    Tier->SetValue(record->Tier);
  if (SelectionCover) SelectionCover->SetActive(false);
  if (Dim) Dim->SetActive(false);
}

void FamilyRunnerGridItem::ShowFit(bool fits) {
  Tick->SetActive(false);
  // Read from the cover itself, so a caller sets the cover after Populate, which hides it, and
  // before this call.
  const bool chosen = SelectionCover && SelectionCover->IsActiveSelf();
  if (Dim) Dim->SetActive(!fits && !chosen);
}

void FamilyRunnerGridItem::ButtonClick() {
  // A copy, as the handler may populate this cell again.
  if (const Clicked clicked = _buttonClickCallback) clicked(this, Model);
}

}  // namespace Zund
