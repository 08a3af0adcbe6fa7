#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace Engine {

// A texture that is drawn into, with a depth and a stencil buffer. It is painted only when someone
// binds or reads it, so a picture that nobody shows costs nothing.
class RenderTexture final : public Texture {
 public:
  using Painter = std::function<void(RenderTexture&)>;

  RenderTexture(int width, int height) : Texture(width, height) {}

  void Resize(int width, int height);

  // Showing it
  bool IsBottomUp() const override { return true; }
  void Bind(int unit = 0) override;
  // All clear when there is no context.
  Bitmap ReadPixels();
  // Makes it the window's own picture, its bottom left corner at (x, y) and black around it.
  void CopyToWindow(int x, int y);

  // Painting it
  // The painter runs once, before the next Bind or ReadPixels, in place of any still waiting.
  void PaintWhenShown(Painter painter) { _painter = std::move(painter); }
  // Makes it what OpenGL draws into, with the viewport over all of it.
  void BeginDrawing();
  uint32_t Framebuffer();

 private:
  void Allocate();
  void Paint();

  Painter _painter;
  GpuObject _color{GpuObject::Kind::Texture};
  GpuObject _depth{GpuObject::Kind::Renderbuffer};
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
};

}  // namespace Engine
