#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

// What the game is drawn on, in pixels from the lower left corner.
namespace Engine::Screen {

Vec2 Size();
// The part that no notch or system bar covers.
Rect SafeArea();

// For the host. Resizing makes the whole screen safe again.
void Resize(Vec2 size);
void SetSafeArea(Rect area);

inline Event<> OnChanged;

}  // namespace Engine::Screen
