/*
 * Switches between the main screens from the bottom bar. A request passes the IsEnabled check,
 * highlights its button, plays the switch sound and shows its panel with ClearStack, which
 * replaces the panels already open. Expedition requests turn into map requests while there is no
 * current expedition. The back key component goes through the same singleton, so it follows the
 * same path as the Island button.
 */
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"

#include "game/expeditions/bars/idle_scene_bottom_grid_item.h"
#include "game/expeditions/map/map_dialog.h"
#include "game/expeditions/map/map_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/liveops/shop/zund_shop_dialog.h"
#include "game/runners/artifacts/artifacts_dialog.h"
#include "game/runs/ladder/challenge_ladder_dialog.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/liveops/shop/shop_placement.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr const char* SWITCH_SOUND = "wooosh";

}  // namespace

REGISTER_TYPE(IdleSceneBottomDialog);
REGISTER_TYPE(IslandOnBackKey);

void IdleSceneBottomDialog::Describe(Fields<IdleSceneBottomDialog>& fields) {
  using Self = IdleSceneBottomDialog;
  // ShowExpedition and ShowMap are overloaded, so the casts pick the versions without a callback
  // for the scene's actions.
  fields.Required("Items", &Self::Items)
      .Required("Layout", &Self::Layout)
      .Action("ShowExpedition", static_cast<void (Self::*)()>(&Self::ShowExpedition))
      .Action("ShowMap", static_cast<void (Self::*)()>(&Self::ShowMap))
      .Action("ShowRunners", &Self::ShowRunners)
      .Action("ShowArtifacts", &Self::ShowArtifacts)
      .Action("ShowChallengeLadder", &Self::ShowChallengeLadder)
      .Action("ShowShop", &Self::ShowShop);
}

void IdleSceneBottomDialog::OnEnable() {
  // The layout stays on until everything has loaded, so the buttons are arranged before it lets go
  // of them.
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &IdleSceneBottomDialog::DisableLayout);
}

void IdleSceneBottomDialog::DisableLayout() { Layout->SetEnabled(false); }

// Exactly the items with this name end up selected. A name that no item carries deselects the
// whole bar.
void IdleSceneBottomDialog::Select(const std::string& dialogName) {
  for (const Ref<IdleSceneBottomGridItem>& item : Items) {
    if (item->DialogName == dialogName) {
      item->Select();
    } else {
      item->Deselect();
    }
  }
}

// Does not look at IsEnabled itself, so callers must check it first, or a disabled bar would still
// change its highlight and sound.
void IdleSceneBottomDialog::Announce(const std::string& dialogName) {
  Select(dialogName);
  AudioManager::Play(SWITCH_SOUND);
}

void IdleSceneBottomDialog::ShowExpedition() {
  AudioManager::Play(SWITCH_SOUND);
  // The empty braces choose the overload that takes a callback. Without them this method would
  // call itself without end.
  ShowExpedition({});
}

void IdleSceneBottomDialog::ShowExpedition(Action populateCallback) {
  if (!IsEnabled) return;
  if (ExpeditionsManager::Instance->CurrentExpedition == ExpeditionsManager::NO_EXPEDITION) {
    ShowMapEvenIfLocked(std::move(populateCallback));
    return;
  }
  Select(ExpeditionDialog::PANEL);
  // The callback is captured by copy, so it stays valid even if the dialog is filled after this
  // method has returned.
  PanelsEvents::Show<ExpeditionDialog>(
      ExpeditionDialog::PANEL, PanelBehavior::ClearStack,
      [populateCallback](ExpeditionDialog& screen) { screen.PopulateDialog(populateCallback); });
}

// Holds the same two conditions under which ShowExpedition opens the expedition screen. Keep them
// in step, or the back key would be taken and then open the map or nothing.
bool IdleSceneBottomDialog::LeadsToIsland() const {
  return IsEnabled && ExpeditionsManager::Instance->CurrentExpedition != ExpeditionsManager::NO_EXPEDITION;
}

// Static, so the map's button can ask for its lock state without reaching for the bar.
bool IdleSceneBottomDialog::IsMapUnlocked() {
  return MapManager::Instance->HasMaps() && ExpeditionsManager::Instance->IsExpeditionCompleted(1);
}

void IdleSceneBottomDialog::ShowMap() { ShowMap({}); }

void IdleSceneBottomDialog::ShowMap(Action populateCallback) {
  if (IsMapUnlocked()) ShowMapEvenIfLocked(std::move(populateCallback));
}

// Skips the lock check, which ShowMap makes before it comes here. ShowExpedition relies on that,
// as a player without a current expedition may not have unlocked the map yet.
bool IdleSceneBottomDialog::ShowMapEvenIfLocked(Action populateCallback) {
  if (!IsEnabled) return false;
  // The map sounds before it selects; the other tabs after.
  AudioManager::Play(SWITCH_SOUND);
  Select("MapDialog");
  PanelsEvents::Show<MapDialog>("MapDialog", PanelBehavior::ClearStack,
                                [populateCallback](MapDialog& map) { map.Populate(populateCallback); });
  return true;
}

void IdleSceneBottomDialog::ShowRunners() {
  if (!IsEnabled) return;
  // The button's name and the panel's name differ here: "RunnersDialog" only finds the item to
  // highlight, and "RunnerTabsDialog" is what opens.
  Announce("RunnersDialog");
  PanelsEvents::ShowPanel("RunnerTabsDialog", PanelBehavior::ClearStack);
}

void IdleSceneBottomDialog::ShowArtifacts() {
  if (!IsEnabled) return;
  Announce("ArtifactsDialog");
  PanelsEvents::Show<ArtifactsDialog>("ArtifactsDialog", PanelBehavior::ClearStack,
                                      [](ArtifactsDialog& collection) { collection.Populate(false); });
}

void IdleSceneBottomDialog::ShowChallengeLadder() {
  if (!IsEnabled) return;
  Announce("ChallengeLadderDialog");
  PanelsEvents::Show<ChallengeLadderDialog>("ChallengeLadderDialog", PanelBehavior::ClearStack,
                                            [](ChallengeLadderDialog& ladder) { ladder.Populate(); });
}

void IdleSceneBottomDialog::ShowShop() { ShowShopAt(""); }

void IdleSceneBottomDialog::ShowShopAt(const std::string& itemName) {
  if (!IsEnabled) return;
  Announce("ShopDialog");
  PanelsEvents::Show<ShopPlacement>("ShopDialog", PanelBehavior::ClearStack, [itemName](ShopPlacement& shop) {
    // The shop is filled before Reveal, which needs the offers to be there.
    shop.Populate(MainCanvas::Instance->UIPool);
    // The panel is known only as a ShopPlacement, and Reveal is called on a ZundShopDialog.
    // Another kind of shop, or an empty item name, just opens normally.
    if (auto* screen = dynamic_cast<ZundShopDialog*>(&shop); screen && !itemName.empty())
      screen->Reveal(itemName);
  });
}

bool IslandOnBackKey::WantsBackKey() const {
  return IdleSceneBottomDialog::Instance && IdleSceneBottomDialog::Instance->LeadsToIsland();
}

// Uses Instance without a null check, so it may be called only after WantsBackKey has returned
// true.
void IslandOnBackKey::TakeBackKey() { IdleSceneBottomDialog::Instance->ShowExpedition(); }

}  // namespace Zund
