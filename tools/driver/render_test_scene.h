#pragma once

#include "engine/core.h"

namespace Engine {
class Camera;
}

namespace Tools {

// A made-up island that loads the renderer as the fullest real one does: ground, sea, 500 plants and 10
// buildings, some 60,000 triangles in all. Gives the camera that looks down on it.
Engine::Ref<Engine::Camera> BuildRenderTestScene();

}  // namespace Tools
