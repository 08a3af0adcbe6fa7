/*
 * Shows the current expedition's rewards and carries the player's confirmation through to the next
 * step. Populate arms the dialog and reveals it when the reward icons are ready. EndExpedition
 * then asks the manager to complete the expedition, whose callback unloads the scene and moves on
 * to the map or, if that is not shown, straight to the next expedition.
 */
#include "game/expeditions/intro/end_expedition_dialog.h"

#include "engine/ui/image.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/shell/all_panels_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {
namespace {

void HideRewardBackdrop() { AnimationsBackground::Instance->Hide(0, Ease::Linear); }

}  // namespace

REGISTER_TYPE(EndExpeditionDialog);

void EndExpeditionDialog::Describe(Fields<EndExpeditionDialog>& fields) {
  fields.Required("MainContainer", &EndExpeditionDialog::MainContainer)
      .Required("RewardRow", &EndExpeditionDialog::RewardRow)
      .Required("RewardIcons", &EndExpeditionDialog::RewardIcons)
      .Action("EndExpedition", &EndExpeditionDialog::EndExpedition)
      .Action("Close", &EndExpeditionDialog::Close);
}

void EndExpeditionDialog::OnEnable() { MainContainer->SetActive(false); }

void EndExpeditionDialog::Populate() {
  _canEnd = true;
  RewardIcon::ShowAll(RewardIcons, *ExpeditionsManager::Instance->GetCurrentExpedition(), *this, [this] {
    // The container is activated before the rebuild, so the row is laid out while visible and with
    // its icons in place.
    MainContainer->SetActive(true);
    RewardRow->Rebuild();
  });
}

void EndExpeditionDialog::EndExpedition() {
  // Reading and clearing the flag in one step makes a second tap do nothing until Populate runs
  // again.
  if (!std::exchange(_canEnd, false)) return;
  // A false result means completion did not go ahead, so the dialog closes instead of waiting for
  // the callback.
  if (!ExpeditionsManager::Instance->CompleteExpedition(
          Guard(&EndExpeditionDialog::CompleteExpeditionCallback)))
    Close();
}

void EndExpeditionDialog::CompleteExpeditionCallback() {
  ExpeditionDialog::Instance->UnloadScene();
  // When the map is shown, it receives the function that hides the backdrop. Otherwise that call
  // is made here, and the next expedition starts without the map.
  if (!IdleSceneBottomDialog::Instance->ShowMapEvenIfLocked(HideRewardBackdrop)) {
    HideRewardBackdrop();
    ExpeditionsManager::Instance->NextExpedition();
  }
  TaskDialog::Instance->ResetPartsSpawnPositions();
}

void EndExpeditionDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

}  // namespace Zund
