#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

class RenderTexture;

// Draws the cameras that have no texture of their own, at the screen's size. Needs a context.
RenderTexture& DrawScreen();
// The same read back, with an offscreen context when there is none yet.
Bitmap TakeScreenshot();

}  // namespace Engine
