#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger, or the mouse with its button held. Positions are screen pixels from the bottom left.
struct Touch {
  int Id = 0;
  Vec2 Position{0};
  TouchPhase Phase = TouchPhase::Began;
  bool FromWheel = false;  // Half of the pinch that a turn of the wheel plays; it presses nothing.

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

// What the player's hands do in this frame. The window or the script driver feeds it at any time, and
// the next frame sees it. A touch shows its beginning and its end for a frame each, however short it was.
class Input {
 public:
  // Reading
  static const std::vector<Touch>& Touches();
  // Where touches have landed that the frames do not show yet, since each waits for the end of the one
  // before it to be shown (a mouse pressed again at once after a release). Whatever would slide from under
  // a finger holds still for these as for a touch that is down.
  static std::vector<Vec2> Landing();
  // The first touch, or else where the mouse or the last touch was.
  static Vec2 PointerPosition();
  static bool PointerHeld();
  // True in the one frame in which the first touch lands.
  static bool PointerPressed();
  // True for one frame for each press of the back key.
  static bool BackPressed();
  // The same, but nobody after the caller sees the press.
  static bool TakeBack();
  // Notches; positive is away from the player.
  static float Wheel();
  // UTF-8, with '\b' for a backspace and '\n' for the enter key.
  static const std::string& TypedText();

  // Feeding
  static void FeedTouchDown(int id, Vec2 position);
  static void FeedTouchMove(int id, Vec2 position);
  static void FeedTouchUp(int id, Vec2 position);
  // The mouse moving with no button held.
  static void FeedHover(Vec2 position);
  static void FeedWheel(Vec2 position, float notches);
  static void FeedBack();
  static void FeedText(const std::string& text);
  // Ends every touch without a click, as when the window loses them.
  static void CancelTouches();

  // For the event system
  // Raised once a frame, as soon as what was fed has become the frame's state.
  static Event<>& OnFrame();
  // Plays two touches around the pointer that move apart by `pixels`, or together when negative.
  static void PlayPinch(float pixels);
};

}  // namespace Engine
