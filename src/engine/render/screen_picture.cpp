/*
 * Draws the cameras without a texture size of their own, in rising Order, into one picture that
 * the launch keeps and resizes to the screen. TakeScreenshot makes sure of a context first, then
 * reads that picture back.
 */
#include "engine/render/screen_picture.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/render_texture.h"
#include "engine/scene/screen.h"

namespace Engine {

namespace {

struct ScreenTarget {
  RenderTexture Picture{1, 1};
};

}  // namespace

RenderTexture& DrawScreen() {
  RenderTexture& picture = LaunchState<ScreenTarget>().Picture;
  // Keeps both sides at 1 or more, as a texture cannot have a size of 0.
  const Vec2 size = glm::max(Screen::Size(), 1.0f);
  picture.Resize(size.x, size.y);
  std::vector<Ref<Camera>> cameras = EnabledList<Camera>::All();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->TextureSize.x > 0; });
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Order; });
  for (const Ref<Camera>& camera : cameras) {
    Log::Catching([&] { camera->Draw(picture, camera == cameras.front()); });
  }
  // The picture lives on between calls, so with no camera the last one drawn would otherwise
  // remain.
  if (cameras.empty()) {
    picture.BeginDrawing();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  return picture;
}

Bitmap TakeScreenshot() {
  GraphicsContext::Require();
  return DrawScreen().ReadPixels();
}

}  // namespace Engine
