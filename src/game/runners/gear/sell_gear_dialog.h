#pragma once

#include "game/runners/gear/gear_models.h"
#include "sdk/backend/player/player_model.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Zund {

class GearSlotGridItem;

// Sells gear, worn or free: it is picked by hand or automatically, and sold after a confirmation.
class SellGearDialog final : public Singleton<SellGearDialog> {
 public:
  static void Describe(Fields<SellGearDialog>& fields);

  // Lists all gear, with nothing selected.
  void Populate();

  // Filters; a change clears the selection
  void ShowAll() { Filter(GearSlot::All); }
  void ShowHeads() { Filter(GearSlot::Head); }
  void ShowLeftHands() { Filter(GearSlot::LeftHand); }
  void ShowRightHand() { Filter(GearSlot::RightHand); }
  void ShowBoots() { Filter(GearSlot::Boots); }

  // The selection
  void SelectItem(const std::shared_ptr<PlayerItemModel>& item);
  void UnselectItem(const std::shared_ptr<PlayerItemModel>& item);
  // Adds the listed items that are free, at level 1 and of a low rarity. Its button takes taps only while
  // there is such an item still to add.
  void AutoSelectItems();
  static bool IsLowRarity(int expedition, int rarity);

  // Selling
  void SellItems();
  void ConfirmSell();
  void CancelSell() { ConfirmSellPanel->SetActive(false); }
  void Close();

 private:
  void Filter(GearSlot option);
  void Fill();
  void ShowSelection();
  bool IsSpare(const PlayerItemModel& item) const;
  std::string WornNote() const;
  std::string FineNote() const;
  static std::string ListOf(std::vector<std::string> names);
  void OnEverythingLoaded();

  Ref<Node> Content;
  Ref<Button> SellButton;
  Ref<Button> AutoButton;
  Ref<Label> SellLabel;
  Asset<Sprite> EnabledSprite;
  Asset<Sprite> DisabledSprite;
  Color EnabledColor;
  Color DisabledColor;
  // By GearSlot.
  std::vector<Ref<Node>> Ticks;
  Ref<Label> SellValue;
  Ref<Node> ItemsParent;
  Ref<Node> NoItems;
  Ref<Node> ConfirmSellPanel;
  Ref<Label> ConfirmDescription;

  std::vector<Ref<GearSlotGridItem>> _allGridItems;
  PlayerItems _selectedItems;
  GearSlot _option = GearSlot::All;
  int _sellValue = 0;
};

}  // namespace Zund
