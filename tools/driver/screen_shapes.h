#pragma once

#include "engine/core.h"

namespace Tools {

// A screen that every screen of the game must hold, named as its pictures' folder is.
struct ScreenShape {
  const char* Name;
  Engine::Vec2 Size;
  float Notch;
};

// The usual phone, and the tallest one, with a notch.
inline const ScreenShape USUAL_SCREEN{"9x16", {540, 960}, 0};
inline const ScreenShape TALL_SCREEN{"9x21", {540, 1260}, 48};

}  // namespace Tools
