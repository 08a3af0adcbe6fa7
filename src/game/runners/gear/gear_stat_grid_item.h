#pragma once

#include "game/shell/sprite_group.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Zund {

class GearModifier;

// One effect of a piece of gear.
class GearStatGridItem final : public Component {
 public:
  static void Describe(Fields<GearStatGridItem>& fields);

  void Populate(const GearModifier& mod, int level, const SpriteGroup& sprites);

 private:
  Ref<Image> Icon;
  Ref<Label> Text;
  Ref<Label> Value;
};

}  // namespace Zund
