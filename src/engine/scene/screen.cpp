/*
 * Keeps the screen's size and safe area per launch, starting from the application's options, and
 * raises OnChanged after a change.
 */
#include "engine/scene/screen.h"

#include "engine/scene/application.h"
#include "engine/scene/launch_state.h"

namespace Engine {
namespace {

struct ScreenState {
  Vec2 Size = Application::Current().Options().ScreenSize;
  Rect SafeArea{Vec2(0), Size};
};

}  // namespace

Vec2 Screen::Size() { return LaunchState<ScreenState>().Size; }

Rect Screen::SafeArea() { return LaunchState<ScreenState>().SafeArea; }

void Screen::Resize(Vec2 size) {
  // Stored before SetSafeArea raises OnChanged, so listeners see both new values.
  LaunchState<ScreenState>().Size = size;
  SetSafeArea({Vec2(0), size});
}

void Screen::SetSafeArea(Rect area) {
  LaunchState<ScreenState>().SafeArea = area;
  OnChanged.Raise();
}

}  // namespace Engine
