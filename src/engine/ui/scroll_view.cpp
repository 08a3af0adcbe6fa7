/*
 * Scrolls a content node inside its parent by setting its anchored position, measured against the
 * range that Travel works out. During a drag the finger sets the position while OnLateUpdate
 * derives a velocity from the movement; after it, Glide spends that velocity and brings back any
 * overshoot. Changes are reported by comparing positions once a frame, so it does not matter which
 * method moved the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

// A glide at 1000 units a second is down to 135 a second later.
constexpr float SPEED_KEPT_PER_SECOND = 0.135f;
constexpr float SPRING_RATE = 14;
constexpr float FLICK_RESPONSE = 20;  // How fast the glide's speed follows the finger's.
// Speed and overshoot shrink by a factor each frame, so these thresholds are what brings them to a
// full stop.
constexpr float REST_SPEED = 10;
constexpr float REST_DISTANCE = 0.25f;
constexpr float PULL_SHARE = 0.55f;
constexpr float UNITS_PER_NOTCH = 160;

// How far the content follows a pull past its end: ever less, and never the whole view.
float Resisted(float pull, float viewSize) {
  // The floor keeps the division below valid for an empty view. In a view of 400, a pull of 400
  // moves the content by about 142.
  viewSize = std::max(viewSize, 1.0f);
  return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * PULL_SHARE / viewSize + 1)), pull);
}

}  // namespace

REGISTER_TYPE(ScrollView);

// As the press of the finger will once the frames show it, so that the glide leaves what it lands on there.
bool ScrollView::IsLandedOn() const {
  return std::ranges::any_of(Input::Landing(), [&](Vec2 point) {
    for (Ref<Node> node = EventSystem::TopHit(point); node; node = node->Parent()) {
      if (node == GetNode()) return true;
    }
    return false;
  });
}

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Required("content", &ScrollView::_content)
      .Optional("horizontal", &ScrollView::_horizontal)
      .Optional("vertical", &ScrollView::_vertical)
      .Optional("elastic", &ScrollView::_elastic)
      .Optional("inertia", &ScrollView::_inertia)
      .Optional("onValueChanged", &ScrollView::OnValueChanged);
}

// The anchored positions between which the content covers the view. Smaller content rests by its pivot.
Rect ScrollView::Travel() const {
  const Rect view = _content->Parent()->LocalRect();
  // Content smaller than the view counts as being as large, which leaves a range of zero length to
  // hold it in place.
  const Vec2 size = glm::max(_content->Size() * Vec2(_content->LocalScale()), view.Size());
  const Vec2 anchor = Vec2(_content->LocalPosition()) - _content->AnchoredPosition();
  // At the highest position the content's bottom left meets the view's, at the lowest their top
  // rights meet. For a view from 0 to 400 and content 1000 tall, with pivot and anchor at the top,
  // that is 600 and 0.
  const Vec2 highest = view.Min + size * _content->Pivot() - anchor;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  // An axis with nothing to scroll reads as left or top.
  Vec2 position(0, 1);
  for (int axis : {0, 1}) {
    if (travel.Size()[axis] > 0)
      position[axis] = (travel.Max - _content->AnchoredPosition())[axis] / travel.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (int axis : {0, 1}) SetPositionOn(axis, position[axis]);
}

void ScrollView::SetPositionOn(int axis, float position) {
  if (!Scrolls(axis) || std::isnan(position)) return;
  // A waiting rebuild may still resize the content, and with it the range.
  Layout::Flush();
  const Rect travel = Travel();
  Vec2 anchored = _content->AnchoredPosition();
  anchored[axis] = Lerp(travel.Max[axis], travel.Min[axis], position);
  _content->SetAnchoredPosition(anchored);
  _velocity[axis] = 0;
}

void ScrollView::Reveal(const Node& node) {
  // This has to precede ScreenRectOf, or the rect would be taken from the old layout.
  Layout::Flush();
  Reveal(ScreenRectOf(node));
}

void ScrollView::Reveal(const Rect& shown) {
  Layout::Flush();
  const Node& viewport = *_content->Parent();
  const Rect view = ScreenRectOf(viewport);
  const Rect travel = Travel();
  Vec2 anchored = _content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis) || viewport.Size()[axis] <= 0) continue;
    const float pixelsPerUnit = view.Size()[axis] / viewport.Size()[axis];
    // Up is the first edge on y and left on x: the edge that a reader meets first stays in view.
    float shift = 0;
    if (axis == 1) {
      if (shown.Min.y < view.Min.y) shift = view.Min.y - shown.Min.y;
      // Coming second, the top edge wins. For a view from 0 to 400 and a rect from -50 to 450, the
      // bottom asks for 50 and the top then makes it -50.
      shift = std::min(shift, view.Max.y - shown.Max.y);
    } else {
      if (shown.Max.x > view.Max.x) shift = view.Max.x - shown.Max.x;
      shift = std::max(shift, view.Min.x - shown.Min.x);
    }
    anchored[axis] = std::clamp(anchored[axis] + shift / pixelsPerUnit, travel.Min[axis], travel.Max[axis]);
  }
  _content->SetAnchoredPosition(anchored);
  StopMovement();
}

void ScrollView::OnDragPossible(const PointerEvent&) { StopMovement(); }

bool ScrollView::TakesDrag(Vec2 direction) const {
  // The comparison serves as the axis number: 1 for a mostly vertical drag, otherwise 0.
  return direction == Vec2(0) || Scrolls(std::abs(direction.y) > std::abs(direction.x));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Taking off the delta grabs the content where the finger was a frame ago, so this frame's
  // movement still counts.
  const std::optional<Vec2> point = ScreenToLocal(*_content->Parent(), event.Position - event.Delta);
  _dragging = point.has_value();
  if (point) _grabOffset = _content->AnchoredPosition() - *point;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(*_content->Parent(), event.Position);
  if (!_dragging || !point) return;
  const Rect travel = Travel();
  // Working from the grab point instead of adding up deltas keeps the content with the finger when
  // it returns from beyond an end.
  const Vec2 wanted = *point + _grabOffset;
  Vec2 position = _content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    position[axis] = std::clamp(wanted[axis], travel.Min[axis], travel.Max[axis]);
    if (_elastic) position[axis] += Resisted(wanted[axis] - position[axis], _content->Parent()->Size()[axis]);
  }
  _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnWheel(float notches) {
  const int axis = _vertical ? 1 : 0;
  const float length = Travel().Size()[axis];
  if (length <= 0) return;
  // One notch over a range of 800 is a step of 0.2. The sign flips for sideways scrolling, so the
  // same turn leads towards the top or the left.
  const float step = notches * UNITS_PER_NOTCH / length;
  SetPositionOn(axis, NormalizedPosition()[axis] + (_vertical ? step : -step));
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!_content || seconds <= 0) return;
  if (!_dragging) {
    // Glide still runs after this, so content past its end springs back even under a landing
    // finger.
    if (IsLandedOn()) StopMovement();
    Glide(seconds);
  } else if (_inertia) {
    // At 60 frames a second the velocity moves a third of the way to the latest speed each frame,
    // so a finger that rests before lifting leaves little glide.
    _velocity =
        Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * FLICK_RESPONSE);
  }
  const Vec2 position = _content->AnchoredPosition();
  if (std::exchange(_lastPosition, position) != position) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
  const Rect travel = Travel();
  Vec2 position = _content->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float& speed = _velocity[axis];
    // The power of the elapsed time makes the slowdown independent of the frame rate.
    speed = std::abs(speed) < REST_SPEED ? 0 : speed * std::pow(SPEED_KEPT_PER_SECOND, seconds);
    position[axis] += speed * seconds;

    const float limit = std::clamp(position[axis], travel.Min[axis], travel.Max[axis]);
    if (position[axis] == limit) continue;
    // Without elasticity nothing is kept: the content stops dead at its end and loses its speed.
    const float kept = _elastic ? std::exp(-SPRING_RATE * seconds) : 0;
    const float overshoot = (position[axis] - limit) * kept;
    position[axis] = std::abs(overshoot) < REST_DISTANCE ? limit : limit + overshoot;
    speed *= kept * kept;
  }
  if (position != _content->AnchoredPosition()) _content->SetAnchoredPosition(position);
}

}  // namespace Engine
