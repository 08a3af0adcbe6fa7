#pragma once

#include "engine/core.h"

// A component takes touches by also deriving from these handlers. An event goes to the nearest node, from
// the touched graphic or collider upwards, that has an enabled handler for it, and there to every one.
namespace Engine {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int TouchId = 0;
  Vec2 Position{0};
  Vec2 PressPosition{0};
  Vec2 Delta{0};  // Since the last frame.
  Ref<Node> Hit;  // What is under the pointer now.
  // On a tap that a stand-in for what lies beneath it takes though the finger pressed something else, as it
  // came up under the finger since: what the finger pressed.
  Ref<Node> PressedFirst;
};

// A press and release on the same node with no drag between, whether or not anything took the drag, and
// with no other finger down at any moment of it. A press where a tap has just landed presses nothing when
// what lies there has changed, or come to take taps, a moment before: see EventSystem::RefusesPressAt.
//
// A handler that stands in for what lies beneath it, such as a shield that holds taps for what comes later,
// also takes a tap that was pressed before it came up under the finger; and once it has gone from under a
// finger that pressed it, the release counts as a tap on what is there now. A still finger's tap is not lost
// to such a shield coming or going between its press and its release.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
  virtual bool StandsInForWhatIsBeneath() const { return false; }
};

// The up comes wherever the touch ends, or as soon as another node drags with it or another finger lands.
// A finger that lands while another is down presses nothing.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  // False passes the press on upwards.
  virtual bool TakesPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

// A touch coming onto, or leaving, the node or anything below it. These reach every such ancestor.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

// A touch that has moved beyond a small threshold.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // A touch has landed that may become its drag.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  // False leaves a drag that sets out this way to a handler further up. When none takes it,
  // all are asked again with no direction.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// Where no such handler is under the pointer, the wheel plays a pinch.
class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine
