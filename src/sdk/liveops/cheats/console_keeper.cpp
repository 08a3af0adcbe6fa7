/*
 * Recognises a three-finger upward swipe and gathers log lines as text with colour tags.
 */
#include "sdk/liveops/cheats/console_keeper.h"

#include "engine/input/input.h"

namespace KolbrinSdk {
namespace {

constexpr size_t GESTURE_FINGERS = 3;

// An exception falls through to the [Log] prefix; HandleLog adds its stack trace.
std::string_view Prefix(LogType type) {
  if (type == LogType::Error) return "<color=red>[Error]</color>";
  return type == LogType::Warning ? "<color=yellow>[Warning]</color>" : "<color=#00ffff>[Log]</color>";
}

}  // namespace

// Judged on the first call with fewer than three touches: for a length of 300, moving from y 200
// to 520 makes 320, so it returns true, once.
bool ConsoleKeeper::GestureDestected(float gestureLength) {
  if (Input::Touches().size() < GESTURE_FINGERS) {
    return std::exchange(_gestureBegan, false) &&
           _gestureEndYPosition - _gestureStartYPosition > std::max(0.0f, gestureLength);
  }
  _gestureEndYPosition = Input::Touches().front().Position.y;
  if (!std::exchange(_gestureBegan, true)) _gestureStartYPosition = _gestureEndYPosition;
  return false;
}

void ConsoleKeeper::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  _log += fmt::format("\n {}: {}", Prefix(type), logString);
  if (type == LogType::Exception) _log += fmt::format("\n{}", stackTrace);
}

}  // namespace KolbrinSdk
