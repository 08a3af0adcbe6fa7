#pragma once

#include "engine/ui/pointer.h"
#include "sdk/core/widgets/ui_content.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

// A two-state switch that is tapped or dragged across. Its own node is the knob, which is on at
// -StartingPosition and off at +StartingPosition; a fresh one's first click turns it off.
class UIToggleButton : public UIButton, public PressHandler, public DragHandler, public ClickHandler {
 public:
  static void Describe(Fields<UIToggleButton>& fields);

  // Flips it with a sound, and says so.
  void Click(bool animate);
  // Flips it silently.
  void SetTooglePos(bool animate);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  float StartingPosition = 0;
  float TweenDuration = 0;
  Ease TweenEase = Ease::OutQuad;
  Ref<Label> ButtonLabel;
  std::string OnButtonLabelTextKey;
  std::string OffButtonLabelTextKey;
  WiredEvent<bool> OnToggle;

 private:
  // The side that the next flip goes to.
  int _positionMultiplier = 1;
  Vec2 _startDragPosition{0};
  bool _clickEnabled = true;
  Tween _slide;
};

}  // namespace KolbrinSdk
