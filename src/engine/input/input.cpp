/*
 * Gathers touches, keys and wheel turns as they are fed and turns them into one steady state for
 * each frame. Most Feed functions only fill a queue or a pending set of keys; BeginFrame, run in
 * the input phase, moves these into the state that the reading functions return, and then raises
 * OnFrame. All the static functions share the one InputState behind State(). A pinch from the
 * wheel joins the same list of touches as two made-up ones marked FromWheel.
 */
#include "engine/input/input.h"

#include "engine/core.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

// Touches are looked up by id alone, so no fed touch may use this id or the next.
constexpr int WHEEL_ANCHOR_ID = -1001;
constexpr int WHEEL_MOVER_ID = -1002;
constexpr float WHEEL_PINCH_SPAN = 5000;   // Wide enough for the two touches never to meet.
constexpr float WHEEL_PINCH_SHARE = 0.4f;  // Of what is left, each frame.

// What happens once, in one frame.
struct Keys {
  bool Back = false;
  float Wheel = 0;
  std::string Text;
};

class InputState final : public Owner {
 public:
  InputState() { Listen(Application::Current().On(FramePhase::Input), &InputState::BeginFrame); }

  // May return a touch that has just ended, which stays listed for one frame. The pointer reaches
  // into Touches and lasts only until that list changes.
  const Touch* FirstRealTouch() const {
    const auto found = std::ranges::find(Touches, false, &Touch::FromWheel);
    return found == Touches.end() ? nullptr : &*found;
  }

  std::vector<Touch> Touches;
  std::deque<Touch> FedTouches;
  Keys Pressed;
  Keys FedKeys;
  Vec2 Pointer{0};
  float PinchLeft = 0;
  Event<> OnFrame;

 private:
  void BeginFrame() {
    // Keys fed while this frame runs collect in the emptied set and show in the next one.
    Pressed = std::exchange(FedKeys, {});
    // Ended touches have had their frame. They must go before the queue is applied, so that a new
    // press with the same id is added as a fresh touch.
    std::erase_if(Touches, [](const Touch& touch) { return touch.IsOver(); });
    // For Apply, Stationary means that the touch has not changed in this frame yet.
    for (Touch& touch : Touches) touch.Phase = TouchPhase::Stationary;
    while (!FedTouches.empty() && Apply(FedTouches.front())) FedTouches.pop_front();
    if (const Touch* first = FirstRealTouch()) Pointer = first->Position;
    AdvancePinch();
    OnFrame.Raise();
  }

  // False when the change has to wait for the next frame, so that the one before it is seen.
  bool Apply(const Touch& change) {
    const auto touch = std::ranges::find(Touches, change.Id, &Touch::Id);
    // A move or an end for an unknown touch is dropped, yet counts as done, so it can't block the
    // queue.
    if (touch == Touches.end()) {
      if (change.Phase == TouchPhase::Began) Touches.push_back(change);
      return true;
    }
    // Moves in one frame merge into the last position, but other changes take a frame each. A
    // press and release fed together show Began now and Ended in the next frame. A refused change
    // also holds back those queued behind it, which keeps their order.
    const bool movesOn = touch->Phase == TouchPhase::Moved && change.Phase == TouchPhase::Moved;
    if (touch->Phase != TouchPhase::Stationary && !movesOn) return false;
    if (change.IsOver()) {
      *touch = change;
    } else if (touch->Position != change.Position) {
      *touch = {change.Id, change.Position, TouchPhase::Moved};
    }
    return true;
  }

  // Only the second touch moves, so that whoever pans with the first sees it stand still.
  void AdvancePinch() {
    // A real touch takes over from the pinch, and a rest of less than a pixel counts as finished.
    if (FirstRealTouch() || std::abs(PinchLeft) < 1) PinchLeft = 0;
    const auto mover = std::ranges::find(Touches, WHEEL_MOVER_ID, &Touch::Id);
    if (mover == Touches.end()) {
      if (PinchLeft == 0) return;
      Touches.push_back({WHEEL_ANCHOR_ID, Pointer, TouchPhase::Began, true});
      Touches.push_back({WHEEL_MOVER_ID, Pointer + Vec2(WHEEL_PINCH_SPAN, 0), TouchPhase::Began, true});
    } else if (PinchLeft != 0) {
      // Of 100 pixels the touch moves 40, then 24, then 14.4, which leaves 60, 36 and 21.6.
      mover->Position.x += PinchLeft * WHEEL_PINCH_SHARE;
      mover->Phase = TouchPhase::Moved;
      PinchLeft *= 1 - WHEEL_PINCH_SHARE;
    } else {
      for (Touch& touch : Touches) {
        if (touch.FromWheel) touch.Phase = TouchPhase::Ended;
      }
    }
  }
};

InputState& State() { return LaunchState<InputState>(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().Touches; }
Vec2 Input::PointerPosition() { return State().Pointer; }

std::vector<Vec2> Input::Landing() {
  std::vector<Vec2> points;
  for (const Touch& touch : State().FedTouches) {
    if (touch.Phase == TouchPhase::Began) points.push_back(touch.Position);
  }
  return points;
}

bool Input::PointerHeld() {
  const Touch* first = State().FirstRealTouch();
  return first && !first->IsOver();
}

bool Input::PointerPressed() {
  const Touch* first = State().FirstRealTouch();
  return first && first->Phase == TouchPhase::Began;
}

bool Input::BackPressed() { return State().Pressed.Back; }
bool Input::TakeBack() { return std::exchange(State().Pressed.Back, false); }
float Input::Wheel() { return State().Pressed.Wheel; }
const std::string& Input::TypedText() { return State().Pressed.Text; }

void Input::FeedTouchDown(int id, Vec2 position) {
  State().FedTouches.push_back({id, position, TouchPhase::Began});
}
void Input::FeedTouchMove(int id, Vec2 position) {
  State().FedTouches.push_back({id, position, TouchPhase::Moved});
}
void Input::FeedTouchUp(int id, Vec2 position) {
  State().FedTouches.push_back({id, position, TouchPhase::Ended});
}

void Input::FeedHover(Vec2 position) {
  // This takes effect at once, without waiting for the next frame.
  if (!State().FirstRealTouch()) State().Pointer = position;
}

void Input::FeedWheel(Vec2 position, float notches) {
  FeedHover(position);
  State().FedKeys.Wheel += notches;
}

void Input::FeedBack() { State().FedKeys.Back = true; }
void Input::FeedText(const std::string& text) { State().FedKeys.Text += text; }

void Input::CancelTouches() {
  InputState& state = State();
  // Presses still waiting are forgotten and never show. The cancellations go through the queue, so
  // each touch is seen as Cancelled in the next frame; one that is already over is gone by then,
  // and its cancellation is dropped.
  state.FedTouches.clear();
  for (const Touch& touch : state.Touches) {
    if (!touch.FromWheel) state.FedTouches.push_back({touch.Id, touch.Position, TouchPhase::Cancelled});
  }
}

Event<>& Input::OnFrame() { return State().OnFrame; }
void Input::PlayPinch(float pixels) { State().PinchLeft += pixels; }

}  // namespace Engine
