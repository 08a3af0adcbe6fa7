#pragma once

#include "game/game.h"

namespace Engine {
class Label;
}

namespace Zund {

struct ExpeditionModel;

// The player's level, which is one more than the expeditions completed. A tap tells what it multiplies.
class UserLevelLabel final : public Component {
 public:
  static void Describe(Fields<UserLevelLabel>& fields);

  void SetLevel();
  // Nothing while there is no current expedition.
  void ShowTooltip();

 private:
  void OnEnable() override;

  Ref<Engine::Label> Label;
  Ref<Node> TooltipRT;
  Vec2 TooltipRelativePosition{0};
  bool BottomTail = false;

  std::shared_ptr<ExpeditionModel> _model;
};

}  // namespace Zund
