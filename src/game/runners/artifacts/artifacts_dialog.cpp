/*
 * Fills the collection screen with a pooled card for each set and reveals it once the last card
 * has reported in. Populate lists the ids it waits for in _gridItemCheckList, and OnItemReady
 * strikes them off. An unlocked artifact refills the screen without hiding it.
 */
#include "game/runners/artifacts/artifacts_dialog.h"

#include "game/runners/artifacts/artifact_set_grid_item.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/layout/layout_group.h"

namespace Zund {

REGISTER_TYPE(ArtifactsDialog);

void ArtifactsDialog::Describe(Fields<ArtifactsDialog>& fields) {
  fields.Required("Grid", &ArtifactsDialog::Grid).Required("Content", &ArtifactsDialog::Content);
}

void ArtifactsDialog::OnEnable() {
  ListenWhileEnabled(ArtifactsManager::OnArtifactUnlocked, &ArtifactsDialog::UpdateArtifacts);
}

void ArtifactsDialog::Populate(bool update) {
  if (!update) Content->SetActive(false);
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  pool.PoolAll(_sets);
  for (const auto& set : ArtifactsManager::Instance->ArtifactSets) {
    // Listed before the card is filled, so that a card reporting at once finds its id to strike
    // off.
    _gridItemCheckList.insert(set->Id);
    _sets.push_back(pool.Take<ArtifactSetGridItem>("ArtifactSetGridItem", Grid->GetNode()));
    _sets.back()->Populate(*set, Guard(&ArtifactsDialog::OnItemReady));
  }
  Grid->Rebuild();
}

void ArtifactsDialog::OnItemReady(int setId) {
  _gridItemCheckList.erase(setId);
  if (!_gridItemCheckList.empty()) return;
  Content->SetActive(true);
  Layout::RebuildNow(*Content);
}

}  // namespace Zund
