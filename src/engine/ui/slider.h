#pragma once

#include "engine/ui/control.h"

namespace Engine {

// Shows a value as a bar. The player can move it only when "interactable" is set.
//   "value", "min", "max"
//   "fill"            a node stretched over that share of its parent, or a filled image
//   "handle"          a node anchored at that share of its parent
//   "vertical"        from the bottom up instead of from left to right
//   "onValueChanged"  actions, which get the new value
class Slider final : public Control, public DragHandler {
 public:
  static void Describe(Fields<Slider>& fields);

  Slider();

  WiredEvent<float> OnValueChanged;

  float GetValue() const { return _value; }
  // Clamped to the range; not-a-number counts as its start.
  void SetValue(float value);
  void SetRange(float min, float max);
  // The value as a share of the range, which lets Animate(slider).Fill(...) tween it.
  float FillAmount() const { return InverseLerp(_min, _max, _value); }
  void SetFillAmount(float share) { SetValue(Lerp(_min, _max, share)); }
  Ref<Node> FillNode() const { return _fill; }

  bool TakesPress() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void ShowValue();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _vertical = false;
  Ref<Node> _fill;
  Ref<Node> _handle;
};

}  // namespace Engine
