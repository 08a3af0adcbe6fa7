/*
 * Keeps a colour texture and a depth and stencil buffer behind one framebuffer, all made on first
 * use. Bind, ReadPixels and CopyToWindow first go through Paint, which allocates if need be and
 * runs a waiting painter. BeginDrawing and Framebuffer allocate too but leave the painter alone,
 * so a painter can call them on the texture it is given.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/gpu/saved_state.h"

namespace Engine {

namespace {

// Turns premultiplied colour back into straight colour: a channel of 64 at alpha 128 becomes 64 *
// 255 / 128 = 127. Alpha 0 would divide by zero, and the min keeps a channel larger than its alpha
// from wrapping round.
Pixel WithAlphaTakenOut(Pixel pixel) {
  if (pixel.A == 0 || pixel.A == 255) return pixel;
  const auto divide = [&](int channel) {
    return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.A));
  };
  return {divide(pixel.R), divide(pixel.G), divide(pixel.B), pixel.A};
}

}  // namespace

void RenderTexture::Resize(int width, int height) {
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  // Texture storage made by glTexStorage2D cannot change size, so the objects are dropped and the
  // next use allocates anew. The old picture is lost, and a painter that has already run does not
  // run again.
  _framebuffer.Release();
  _color.Release();
  _depth.Release();
}

void RenderTexture::Bind(int unit) {
  Paint();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _color.Id());
}

Bitmap RenderTexture::ReadPixels() {
  Bitmap picture(_width, _height);
  if (!GraphicsContext::Exists()) return picture;
  Paint();
  const SavedState saved;
  Bitmap bottomUp(_width, _height);
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.Pixels.data());
  for (int y = 0; y < _height; ++y) {
    // OpenGL's first row is the bottom one, so with a height of 4 row 0 comes from row 3.
    for (int x = 0; x < _width; ++x) picture.At(x, y) = WithAlphaTakenOut(bottomUp.At(x, _height - 1 - y));
  }
  return picture;
}

void RenderTexture::CopyToWindow(int x, int y) {
  Paint();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A scissor box left on would cut both the clear and the blit.
  glDisable(GL_SCISSOR_TEST);
  if (x > 0 || y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::BeginDrawing() {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, _width, _height);
}

uint32_t RenderTexture::Framebuffer() {
  if (!_framebuffer.Exists()) Allocate();
  return _framebuffer.Id();
}

void RenderTexture::Allocate() {
  const SavedState saved;
  glBindTexture(GL_TEXTURE_2D, _color.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
  SetSampling(false, false);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
  // New storage has undefined contents until it is cleared.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTexture::Paint() {
  if (!_framebuffer.Exists()) Allocate();
  if (!_painter) return;
  const SavedState saved;
  // The member is emptied before the call, so a painter that binds or reads this texture does not
  // start itself again, and one that it sets for later is kept.
  std::exchange(_painter, nullptr)(*this);
}

}  // namespace Engine
