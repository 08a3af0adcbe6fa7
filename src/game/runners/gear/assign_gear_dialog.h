#pragma once

#include "game/runners/gear/gear_models.h"
#include "game/shell/sprite_group.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace KolbrinSdk {
struct PlayerItemModel;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class GearSlotGridItem;
class GearStatGridItem;

// One slot of a runner: the selected piece of gear with what can be done to it, over all gear of that slot.
class AssignGearDialog final : public Singleton<AssignGearDialog> {
 public:
  static void Describe(Fields<AssignGearDialog>& fields);

  // `instanceId` is the selection, or empty.
  void Populate(std::string instanceId, GearSlot slot, std::string runner);

  // Buttons that act on the selection
  void Equip();
  // Asks before it takes the item from another runner.
  void Reassign();
  void Upgrade();
  void Remove();

  // Buttons that lead elsewhere
  void ShowLeft() { StepSlot(-1); }
  void ShowRight() { StepSlot(1); }
  void Close();

 private:
  void Refresh() { Populate(_instanceId, _slot, _runner); }
  void StepSlot(int direction);
  void ShowButtons(const PlayerItemModel* item);
  void ShowItem(const PlayerItemModel& item, const SpriteGroup& sprites);
  void ShowList(const SpriteGroup& sprites);
  void SetEnabledLook(Button& button, Label& caption, bool enabled) const;
  void OnEverythingLoaded();

  Ref<Node> Content;
  Ref<Label> Title;
  Ref<Label> Subtitle;
  Ref<Image> EmptyIcon;
  // The one shows while nothing is selected, the other while something is. The first asks for a pick from the
  // list only while the list holds gear.
  Ref<Node> Description;
  Ref<Node> Selected;
  Ref<GearSlotGridItem> SelectedItem;
  Ref<ProgressBar> LevelBar;
  Ref<Label> ScoreLabel;
  std::vector<Ref<GearStatGridItem>> Stats;

  Ref<Button> EquipButton;
  Ref<Label> EquipLabel;
  Ref<Button> ReassignButton;
  Ref<Node> EquippedButtons;
  Ref<Button> UpgradeButton;
  Ref<Label> UpgradeLabel;
  Ref<Label> UpgradeCost;
  Ref<Node> UpgradeArrow;
  Asset<Sprite> EnabledSprite;
  Asset<Sprite> DisabledSprite;
  Color EnabledColor;
  Color DisabledColor;

  Ref<Node> GearItemsParent;
  Ref<Node> NoItems;

  std::vector<Ref<GearSlotGridItem>> _itemList;
  std::string _instanceId;
  std::string _runner;
  GearSlot _slot{};
};

}  // namespace Zund
