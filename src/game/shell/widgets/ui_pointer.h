#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Zund {

// Stands at the edge of the expedition screen's free band and points at a 3D target that has left it. Its
// node is anchored at the canvas's lower left corner. While it is shown it stands for the target: a tap on it
// goes to what a tap on the target would reach. A floating chest's pointer fades as the chest shrinks away.
class UIPointer final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<UIPointer>& fields);

  // The icon is a sprite of the atlas "UI".
  void Initialize(Ref<Node> target, const std::string& iconName);
  // The node whose click handlers a tap on the pointer reaches; none by default.
  void SetTapTarget(Ref<Node> target) { _tapTarget = std::move(target); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnLateUpdate() override;
  void TurnTip(const Camera& camera);
  void Show(float alpha);

  Ref<Image> Icon;
  Ref<Node> TipRT;

  Ref<Node> _target;
  Ref<Node> _tapTarget;
};

}  // namespace Zund
