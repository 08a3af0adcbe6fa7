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
// Along the band's edge it steps aside from the island's controls, and from a tooltip showing, where it can.
// Under a finger it holds still, so that the tap lands on it.
class UIPointer final : public Component, public ClickHandler, public PressHandler {
 public:
  static void Describe(Fields<UIPointer>& fields);

  // The icon is a sprite of the atlas "UI".
  void Initialize(Ref<Node> target, const std::string& iconName);
  // The node whose click handlers a tap on the pointer reaches; none by default.
  void SetTapTarget(Ref<Node> target) { _tapTarget = std::move(target); }
  // The node of the interface that shows the target where it stands aside from its own place; the pointer
  // then shows while that place is out of the band, and points at it. None by default.
  void SetShownAt(Ref<Node> node) { _shownAt = std::move(node); }
  // Where it is drawn, in pixels, while it shows.
  std::optional<Rect> ShownRect() const;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Follow();
  // Where the target is seen, in the world.
  Vec3 ShownPosition(const Camera& camera) const;
  void TurnTip(const Camera& camera, Vec3 target);
  // Where it is drawn and takes taps, in pixels.
  Rect ScreenRect() const;
  // In canvas units, from where it is `placed` on the `edge` of the band, for the target's `point`.
  Vec2 ClearShift(const Rect& edge, Vec2 placed, Vec2 point) const;
  void Show(float alpha);

  Ref<Image> Icon;
  Ref<Node> TipRT;

  Ref<Node> _target;
  Ref<Node> _tapTarget;
  Ref<Node> _shownAt;
  Vec2 _shift{0};  // In canvas units.
  bool _held = false;
};

}  // namespace Zund
