#pragma once

#include "game/game.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Zund {

// Stands at the edge of the expedition screen's free band and points at a 3D target that has left it. Its
// node is anchored at the canvas's lower left corner.
class UIPointer final : public Component {
 public:
  static void Describe(Fields<UIPointer>& fields);

  // The icon is a sprite of the atlas "UI".
  void Initialize(Ref<Node> target, const std::string& iconName);

 private:
  void OnLateUpdate() override;
  void TurnTip(const Camera& camera);

  Ref<Image> Icon;
  Ref<Node> TipRT;

  Ref<Node> _target;
};

}  // namespace Zund
