/*
 * Shows one gear slot of one runner and lets the player equip, take over, upgrade or remove the
 * selected piece. Populate stores the selection, slot and runner, then draws everything anew from
 * the gear and roster managers. Equipping, upgrading and removing change the managers' state first
 * and then draw again through Refresh, so the dialog keeps no copy of the gear that could go
 * stale. The sprites of one pass share a group, whose callback reveals the content and lays out
 * the list.
 */
#include "game/runners/gear/assign_gear_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/gear/gear_slot_grid_item.h"
#include "game/runners/gear/gear_stat_grid_item.h"
#include "game/runners/gear/reassign_gear_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/button_look.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/localization/ui_localize.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {

REGISTER_TYPE(AssignGearDialog);

namespace {

// Neither lookup is checked for null, so the item has to come from FindGear, which gives only gear
// whose row and rarity are in the tables.
const GearRarityModel& RarityOf(const PlayerItemModel& item) {
  const GearManager& gear = *GearManager::Instance;
  return *gear.GetGearRarityModel(gear.GetGearItemModel(item.Name)->Rarity);
}

}  // namespace

void AssignGearDialog::Describe(Fields<AssignGearDialog>& fields) {
  fields.Required("Content", &AssignGearDialog::Content)
      .Required("Title", &AssignGearDialog::Title)
      .Required("Subtitle", &AssignGearDialog::Subtitle)
      .Required("EmptyIcon", &AssignGearDialog::EmptyIcon)
      .Required("Description", &AssignGearDialog::Description)
      .Required("Selected", &AssignGearDialog::Selected)
      .Required("SelectedItem", &AssignGearDialog::SelectedItem)
      .Required("LevelBar", &AssignGearDialog::LevelBar)
      .Required("ScoreLabel", &AssignGearDialog::ScoreLabel)
      .Required("Stats", &AssignGearDialog::Stats)
      .Required("EquipButton", &AssignGearDialog::EquipButton)
      .Required("EquipLabel", &AssignGearDialog::EquipLabel)
      .Required("ReassignButton", &AssignGearDialog::ReassignButton)
      .Required("EquippedButtons", &AssignGearDialog::EquippedButtons)
      .Required("UpgradeButton", &AssignGearDialog::UpgradeButton)
      .Required("UpgradeLabel", &AssignGearDialog::UpgradeLabel)
      .Required("UpgradeCost", &AssignGearDialog::UpgradeCost)
      .Required("UpgradeArrow", &AssignGearDialog::UpgradeArrow)
      .Required("EnabledSprite", &AssignGearDialog::EnabledSprite)
      .Required("DisabledSprite", &AssignGearDialog::DisabledSprite)
      .Required("EnabledColor", &AssignGearDialog::EnabledColor)
      .Required("DisabledColor", &AssignGearDialog::DisabledColor)
      .Required("GearItemsParent", &AssignGearDialog::GearItemsParent)
      .Required("NoItems", &AssignGearDialog::NoItems)
      .Action("Equip", &AssignGearDialog::Equip)
      .Action("Reassign", &AssignGearDialog::Reassign)
      .Action("Upgrade", &AssignGearDialog::Upgrade)
      .Action("Remove", &AssignGearDialog::Remove)
      .Action("ShowLeft", &AssignGearDialog::ShowLeft)
      .Action("ShowRight", &AssignGearDialog::ShowRight)
      .Action("Close", &AssignGearDialog::Close);
}

void AssignGearDialog::Populate(std::string instanceId, GearSlot slot, std::string runner) {
  // Refresh passes these very members. That works because the parameters are copies, made before
  // anything is moved back into the members.
  _instanceId = std::move(instanceId);
  _slot = slot;
  _runner = std::move(runner);
  // Once it is open, hiding would make it blink at every tap.
  if (!IsActiveInHierarchy()) Content->SetActive(false);

  // The same group goes to the selected item, its stats and the list, so their sprites count
  // towards the reveal as well.
  const SpriteGroup sprites{this, [this] { OnEverythingLoaded(); }};
  Title->SetText(Localization::Get(EnumName(_slot)));
  Subtitle->SetText(Localization::Get(_runner + "_name"));
  sprites.Load(EmptyIcon, "Gear", "emptyitems_" + EnumName(_slot));

  // Null for an empty id, and also for a piece that is no longer owned or not in the tables. The
  // dialog then shows the description in place of a selection.
  const auto item = GearManager::Instance->FindGear(_instanceId);
  Description->SetActive(!item);
  Selected->SetActive(item != nullptr);
  SelectedItem->SetActive(item != nullptr);
  ShowButtons(item.get());
  if (item) ShowItem(*item, sprites);
  ShowList(sprites);
}

void AssignGearDialog::ShowButtons(const PlayerItemModel* item) {
  // The runner's slot in the roster decides whether the piece is worn here; the wearer noted on
  // the item counts only when that does not match. Without an item both flags are false, which
  // leaves the equip button visible but disabled.
  const bool wornHere = item && RunnersManager::Instance->GetRunnerGear(_runner, _slot) == _instanceId;
  const bool wornElsewhere = item && !wornHere && !GearManager::WearerOf(*item).empty();
  // One of the three shows at a time: the buttons for a worn piece, the one to take it from
  // another runner, or the one to equip it.
  EquippedButtons->SetActive(wornHere);
  ReassignButton->SetActive(wornElsewhere);
  EquipButton->SetActive(!wornHere && !wornElsewhere);
  SetEnabledLook(*EquipButton, *EquipLabel, item != nullptr);
  if (!wornHere) return;

  // At the rarity's top level an upgrade does nothing, so the button says so and takes no taps.
  const int level = GearManager::LevelOf(*item);
  const bool isTop = level >= RarityOf(*item).MaxLevel;
  const CurrencyCost price(GearManager::CURRENCY, GearManager::GetUpgradeCost(RarityOf(*item), level));
  // With a top level of 10, a piece at level 10 shows the maxed out text, while one at level 9
  // shows its price and can be upgraded if the player has enough.
  const bool canUpgrade = !isTop && price.HasEnough();
  UpgradeCost->SetText(isTop ? Localization::Get("maxed_out")
                             : fmt::format("<sprite name=\"icons_gear_currency\"> {}",
                                           FormatHelper::FormatNumber(price.Amount)));
  UpgradeArrow->SetActive(canUpgrade);
  SetEnabledLook(*UpgradeButton, *UpgradeLabel, canUpgrade);
}

void AssignGearDialog::SetEnabledLook(Button& button, Label& caption, bool enabled) const {
  SetButtonLook(button, caption, enabled, enabled ? EnabledSprite : DisabledSprite,
                enabled ? EnabledColor : DisabledColor);
}

void AssignGearDialog::ShowItem(const PlayerItemModel& item, const SpriteGroup& sprites) {
  const GearManager& gear = *GearManager::Instance;
  const int level = GearManager::LevelOf(item);
  SelectedItem->Populate(_instanceId, _slot, false, true, false, sprites);
  LevelBar->UpdateValues(level, RarityOf(item).MaxLevel, false, true);
  LevelBar->SetLabelValue(fmt::format("{} {}", Localization::Get("Level"), level));
  ScoreLabel->SetText(std::to_string(gear.GetGearScore(item)));

  const std::vector<int>& mods = gear.GetGearItemModel(item.Name)->Mods;
  // The number of stat widgets is fixed, so those left over are hidden: with 4 widgets and 2 mods,
  // the last two go. The index is checked before mods is read, and a mod that is not in the table
  // hides its widget too.
  for (int i = 0; i < Count(Stats); ++i) {
    const auto mod = i < Count(mods) ? gear.GetModifier(mods[i]) : nullptr;
    Stats[i]->SetActive(mod != nullptr);
    if (mod) Stats[i]->Populate(*mod, level, sprites);
  }
}

void AssignGearDialog::ShowList(const SpriteGroup& sprites) {
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  // The old cells go back first, so that this pass can take them again. The loop appends to the
  // list, and the checks after it take an empty list to mean that the slot has no gear.
  pool.PoolAll(_itemList);
  for (const auto& item : GearManager::Instance->GetAllGearItemsForSlot(_slot)) {
    _itemList.push_back(pool.Take<GearSlotGridItem>("GearItemSlot", GearItemsParent));
    // The comparison marks the cell of the selected piece, so a new selection needs a new pass
    // over the list.
    _itemList.back()->Populate(item->Id, _slot, false, true, item->Id == _instanceId, sprites);
  }
  NoItems->SetActive(_itemList.empty());
  // With nothing to pick from, the card asks for no pick.
  Description->Get<UILocalize>()->SetKey(_itemList.empty() ? "gear_slot_empty" : "gear_slot_description");
  Layout::RebuildNow(*GearItemsParent);
}

void AssignGearDialog::OnEverythingLoaded() {
  Content->SetActive(true);
  // ShowList may have laid out the list while Content was still hidden, so it is done again now
  // that it shows.
  Layout::RebuildNow(*GearItemsParent);
}

void AssignGearDialog::Equip() {
  // Does not check for a selection itself: ShowButtons disables the button while there is none,
  // and Reassign has found the item before it comes here.
  RunnersManager::Instance->AssignGear(_instanceId, _runner);
  Refresh();
}

void AssignGearDialog::Reassign() {
  const auto item = GearManager::Instance->FindGear(_instanceId);
  if (!item) return;
  const std::string wearer = GearManager::WearerOf(*item);
  // A wearer who has left the roster has no portrait to ask with.
  if (!RunnersManager::Instance->GetRunnerModel(wearer)) return Equip();
  // The callback holds copies rather than this dialog, so the question stays about the piece,
  // runner and slot of the tap.
  PanelsEvents::Show<ReassignGearDialog>(
      "ReassignGearDialog", PanelBehavior::KeepActive,
      [wearer, id = _instanceId, runner = _runner, slot = _slot](ReassignGearDialog& dialog) {
        dialog.Populate(id, wearer, runner, slot);
      });
}

// Once it has paid, the button offers the next level at its own price, which the second tap of a double tap
// was not aimed at: that tap buys nothing, while taps a moment apart, each after its result has shown, each
// upgrade.
void AssignGearDialog::Upgrade() {
  // False means that the piece was not found, is at its top level or costs too much. Nothing has
  // changed then, so nothing is drawn again.
  if (!GearManager::Instance->UpgradeGear(_instanceId)) return;
  UpgradeButton->Renew();
  Refresh();
}

void AssignGearDialog::Remove() {
  // The selection is kept, so the piece stays in view after it is taken off.
  RunnersManager::Instance->RemoveGear(_instanceId, _runner, _slot);
  Refresh();
}

void AssignGearDialog::StepSlot(int direction) {
  const int count = Count(WORN_SLOTS);
  // Adding count before the remainder keeps the index from going negative. With four slots, a step
  // left from index 0 gives (0 - 1 + 4) % 4 = 3, and a step right from 3 gives (3 + 1 + 4) % 4 =
  // 0.
  const GearSlot slot = WORN_SLOTS[(IndexOf(WORN_SLOTS, _slot) + direction + count) % count];
  // The new slot opens with the piece the runner wears there as the selection.
  Populate(RunnersManager::Instance->GetRunnerGear(_runner, slot), slot, _runner);
}

void AssignGearDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund
