#pragma once

#include "game/runners/gear/gear_models.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

class GearSlotGridItem;

// Asks before a piece of gear moves from one runner to another. It opens over the slot dialog.
class ReassignGearDialog final : public Component {
 public:
  static void Describe(Fields<ReassignGearDialog>& fields);

  void Populate(const std::string& instanceId, const std::string& prevRunner, const std::string& newRunner,
                GearSlot slot);

  // Buttons
  void Reassign();
  void Close();

 private:
  Ref<Node> Content;
  Ref<Image> PrevRunnerBg;
  Ref<Image> PrevRunnerIcon;
  Ref<Image> PrevRunnerBorder;
  Ref<Image> NewRunnerBg;
  Ref<Image> NewRunnerIcon;
  Ref<Image> NewRunnerBorder;
  // It must have no button: a tap would offer the item for sale.
  Ref<GearSlotGridItem> Item;
  // Names both runners.
  Ref<Label> Question;

  std::string _instanceId;
  std::string _newRunner;
  GearSlot _slot{};
};

}  // namespace Zund
