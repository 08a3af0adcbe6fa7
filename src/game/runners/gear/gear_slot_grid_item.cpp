/*
 * Draws one gear cell and passes its taps on to the dialog that it serves. Populate stores the id
 * and mode, looks the item up, and then draws either the piece or the empty slot before setting
 * the selection marks. The mode flags decide both which marks can show and where a tap goes. An
 * upgrade event later refreshes the level text alone, without a new Populate.
 */
#include "game/runners/gear/gear_slot_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/gear/assign_gear_dialog.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/gear/sell_gear_dialog.h"
#include "game/runners/info/runner_info_dialog.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/runners/widgets/tier_indicator.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

REGISTER_TYPE(GearSlotGridItem);

namespace {

constexpr float SELECTED_SCALE = 1.1f;
// Counted from here, a rarity is as many stars of the third colour.
constexpr int STARS_OFFSET = 10;

// Needs a live runner info dialog; asked anew at each use, so it follows the runner now on show.
std::string ShownRunner() { return RunnerInfoDialog::Instance->RunnerModelName(); }

}  // namespace

void GearSlotGridItem::Describe(Fields<GearSlotGridItem>& fields) {
  fields.Required("Content", &GearSlotGridItem::Content)
      .Required("Bg", &GearSlotGridItem::Bg)
      .Required("Frame", &GearSlotGridItem::Frame)
      .Required("Icon", &GearSlotGridItem::Icon)
      .Required("Level", &GearSlotGridItem::Level)
      .Required("Stars", &GearSlotGridItem::Stars)
      .Required("SlotName", &GearSlotGridItem::SlotName)
      .Required("PlusIcon", &GearSlotGridItem::PlusIcon)
      .Optional("Arrow", &GearSlotGridItem::Arrow)
      .Required("AssignedLabel", &GearSlotGridItem::AssignedLabel)
      .Optional("WearerIcon", &GearSlotGridItem::WearerIcon)
      .Required("BlackLayer", &GearSlotGridItem::BlackLayer)
      .Required("CloseButton", &GearSlotGridItem::CloseButton)
      .Required("Glow", &GearSlotGridItem::Glow)
      .Action("OnClick", &GearSlotGridItem::OnClick)
      .Action("Unselect", &GearSlotGridItem::Unselect);
}

void GearSlotGridItem::OnEnable() {
  ListenWhileEnabled(GearManager::OnGearUpgraded, &GearSlotGridItem::GearUpgraded);
}

// The event reaches every enabled cell, so each one compares ids. The null check comes first
// because SetLevel reads the item.
void GearSlotGridItem::GearUpgraded(const std::string& instanceId) {
  if (_playerItemModel && instanceId == _instanceId) SetLevel();
}

void GearSlotGridItem::Populate(std::string instanceId, GearSlot slot, bool runnerSlot, bool equip,
                                bool selected, const SpriteGroup& sprites) {
  // The fields come first, because the drawing methods below take the slot, mode and item from
  // them and not from arguments.
  _instanceId = std::move(instanceId);
  _slot = slot;
  _runnerSlot = runnerSlot;
  _equip = equip;
  // An id that is no longer owned, or whose piece has left the tables, gives null and is drawn as
  // an empty slot.
  _playerItemModel = GearManager::Instance->FindGear(_instanceId);

  const bool filled = _playerItemModel != nullptr;
  Level->SetActive(filled);
  Stars->SetActive(filled);
  SlotName->SetActive(!filled);
  // The plus offers gear for the empty slot, so it shows only where the player owns some that fits and that
  // nobody wears: a piece on another runner is no gain to offer.
  PlusIcon->SetActive(!filled && GearManager::Instance->GetBestGearItemModel(slot) != nullptr);
  filled ? ShowItem(sprites) : ShowEmpty(sprites);
  ShowMarks(selected);
}

void GearSlotGridItem::ShowEmpty(const SpriteGroup& sprites) {
  sprites.Load(Bg, "Rarities", "runner_bg_gray");
  sprites.Load(Frame, "Rarities", "portrait_gray");
  sprites.Load(Icon, "Gear", "emptyitems_" + EnumName(_slot));
}

// Called only with an item from FindGear, which has made sure that the gear row exists; hence no
// null check on `gear`.
void GearSlotGridItem::ShowItem(const SpriteGroup& sprites) {
  const auto gear = GearManager::Instance->GetGearItemModel(_playerItemModel->Name);
  RunnerSprites::Background(Bg, gear->Rarity, sprites);
  RunnerSprites::Frame(Frame, gear->Rarity, sprites);
  sprites.Load(Icon, "Gear", gear->Id);
  // The worn badge shows who wears the piece.
  if (const std::string wearer = GearManager::WearerOf(*_playerItemModel); WearerIcon && !wearer.empty())
    sprites.Load(WearerIcon, "Runners", wearer + "_icon");
  // A rarity with the number 2 is passed on as 12.
  Stars->SetValue(STARS_OFFSET + static_cast<int>(gear->Rarity));
  SetLevel();
}

// `listed` is false on the gear tab, so a cell there is neither darkened nor badged. In the slot
// dialog the dark layer marks what the shown runner already wears, and in the sale dialog what is
// picked. The close button goes with the dark layer only in the sale, where it puts the piece
// back. The badge gives way to the dark layer: a worn piece loses it while picked, and regains it
// when unpicked.
void GearSlotGridItem::ShowMarks(bool selected) {
  const bool listed = _playerItemModel && !_runnerSlot;
  const std::string wearer = listed ? GearManager::WearerOf(*_playerItemModel) : "";
  const bool glowing = _playerItemModel && _equip && selected;
  const bool darkened = listed && (_equip ? wearer == ShownRunner() : selected);
  Glow->SetActive(glowing);
  Content->SetLocalScale(glowing ? SELECTED_SCALE : 1);
  BlackLayer->SetActive(darkened);
  CloseButton->SetActive(darkened && !_equip);
  AssignedLabel->SetActive(!wearer.empty() && !darkened);
}

// Needs an item, so callers make sure that the cell is filled.
void GearSlotGridItem::SetLevel() {
  Level->SetText(fmt::format("{} {}", Localization::Get("Lv."), GearManager::LevelOf(*_playerItemModel)));
}

void GearSlotGridItem::OnClick() {
  if (_runnerSlot) {
    // The id and slot are captured by value, so the callback does not depend on this pooled cell
    // still holding them when it runs.
    PanelsEvents::Show<AssignGearDialog>("AssignGearDialog", PanelBehavior::KeepActive,
                                         [id = _instanceId, slot = _slot](AssignGearDialog& dialog) {
                                           dialog.Populate(id, slot, ShownRunner());
                                         });
  } else if (_equip) {
    AssignGearDialog::Instance->Populate(_instanceId, _slot, ShownRunner());
  } else {
    // A second tap on a picked piece adds nothing, since SelectItem passes over what it already
    // holds. The cell then redraws its own marks, which the dialog does not do for it.
    SellGearDialog::Instance->SelectItem(_playerItemModel);
    ShowMarks(true);
  }
}

void GearSlotGridItem::Unselect() {
  SellGearDialog::Instance->UnselectItem(_playerItemModel);
  ShowMarks(false);
}

}  // namespace Zund
