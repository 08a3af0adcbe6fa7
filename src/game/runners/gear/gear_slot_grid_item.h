#pragma once

#include "game/runners/gear/gear_models.h"
#include "game/shell/sprite_group.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace KolbrinSdk {
struct PlayerItemModel;
}

namespace Zund {

class TierIndicator;

// A piece of gear, or an empty slot; pooled as "GearItemSlot". It serves in three places:
//   `runnerSlot`  on the gear tab, where a tap opens the slot dialog
//   `equip`       in the slot dialog, where a tap makes it the selection
//   neither       in the sale dialog, where it is picked and put back
class GearSlotGridItem final : public Component {
 public:
  static void Describe(Fields<GearSlotGridItem>& fields);

  void Populate(std::string instanceId, GearSlot slot, bool runnerSlot, bool equip, bool selected,
                const SpriteGroup& sprites = {});
  // Null for an empty slot.
  const std::shared_ptr<KolbrinSdk::PlayerItemModel>& PlayerItemModel() const { return _playerItemModel; }

  // Buttons
  void OnClick();
  void Unselect();

 private:
  void OnEnable() override;
  void GearUpgraded(const std::string& instanceId);
  void ShowEmpty(const SpriteGroup& sprites);
  void ShowItem(const SpriteGroup& sprites);
  void ShowMarks(bool selected);
  void SetLevel();

  Ref<Node> Content;
  Ref<Image> Bg;
  Ref<Image> Frame;
  Ref<Image> Icon;
  Ref<Label> Level;
  Ref<TierIndicator> Stars;
  Ref<Node> SlotName;
  Ref<Node> PlusIcon;
  // Left to the template.
  Ref<Node> Arrow;
  Ref<Node> AssignedLabel;
  Ref<Image> WearerIcon;
  Ref<Node> BlackLayer;
  Ref<Node> CloseButton;
  Ref<Node> Glow;

  std::string _instanceId;
  GearSlot _slot{};
  bool _runnerSlot = false;
  bool _equip = false;
  std::shared_ptr<KolbrinSdk::PlayerItemModel> _playerItemModel;
};

}  // namespace Zund
