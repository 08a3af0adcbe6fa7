/*
 * Turns a number within a range into node anchors or an image fill, and pointer positions back
 * into that number. Pointer input runs from OnDrag through SetFillAmount to SetValue, which clamps
 * and stores the value, redraws through ShowValue and then raises OnValueChanged. OnCreate draws
 * the starting value without raising the event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

void Span(Node& node, int axis, float from, float to) {
  Vec2 min = node.AnchorMin();
  Vec2 max = node.AnchorMax();
  min[axis] = from;
  max[axis] = to;
  node.SetAnchors(min, max);
}

}  // namespace

REGISTER_TYPE(Slider);

void Slider::Describe(Fields<Slider>& fields) {
  fields.Base<Control>()
      .Optional("value", &Slider::_value)
      .Optional("min", &Slider::_min)
      .Optional("max", &Slider::_max)
      .Optional("vertical", &Slider::_vertical)
      .Optional("fill", &Slider::_fill)
      .Optional("handle", &Slider::_handle)
      .Optional("onValueChanged", &Slider::OnValueChanged);
}

Slider::Slider() { SetInteractable(false); }

void Slider::SetValue(float value) {
  // std::clamp needs an upper bound that is not below the lower one, so a reversed range such as 5
  // to 2 pins the value at 5.
  value = std::isnan(value) ? _min : std::clamp(value, _min, std::max(_min, _max));
  if (std::exchange(_value, value) == value) return;
  ShowValue();
  OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
  // SetValue skips the redraw when the value stays the same, but its share may still differ: 5 is
  // half of 0 to 10 and a quarter of 0 to 20.
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

bool Slider::TakesDrag(Vec2) const { return AcceptsInput(); }

void Slider::OnDrag(const PointerEvent& event) {
  // The pointer is measured against the parent, because the part itself moves with the value.
  const Ref<Node> part = _handle ? _handle : _fill;
  const Ref<Node> track = part ? part->Parent() : GetNode();
  const std::optional<Vec2> point = ScreenToLocal(*track, event.Position);
  if (!point || !AcceptsInput()) return;
  const Rect rect = track->LocalRect();
  SetFillAmount(InverseLerp(rect.Min[_vertical], rect.Max[_vertical], (*point)[_vertical]));
}

void Slider::OnCreate() { ShowValue(); }

void Slider::ShowValue() {
  const float share = FillAmount();
  if (_handle) Span(*_handle, _vertical, share, share);
  if (!_fill) return;
  const Ref<Image> image = _fill->Get<Image>();
  if (image && image->Type() == ImageType::Filled) return image->SetFillAmount(share);
  Span(*_fill, _vertical, 0, share);
}

}  // namespace Engine
