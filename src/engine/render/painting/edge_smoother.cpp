/*
 * Lends the scene a framebuffer of its own between Begin and Finish, then carries the smoothed
 * picture to the target. Begin chooses the way and Finish follows that choice, so the two must be
 * called in pairs. Buffers are kept between pictures and renewed when the size changes.
 */
#include "engine/render/painting/edge_smoother.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/painting/shaders.h"

namespace Engine {

namespace {

constexpr int SAMPLES = 4;
// Up to this size a picture is multisampled on any device.
constexpr int FEW_PIXELS = 300 * 300;

}  // namespace

void EdgeSmoother::Begin(const RenderTexture& target) {
  _blurs = GraphicsContext::IsThrifty() && target.Width() * target.Height() > FEW_PIXELS;
  if (!_blurs) return BindSamples(target.Width(), target.Height());
  for (GpuObject* unused : {&_samples, &_sampleColors, &_sampleDepths}) unused->Release();
  _rough.Resize(target.Width(), target.Height());
  _rough.BeginDrawing();
}

void EdgeSmoother::Finish(RenderTexture& target) {
  target.BeginDrawing();
  if (_blurs) return Blur();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples.Id());
  // The scissor test applies to this copy too, so rows outside it keep what the target held.
  glBlitFramebuffer(0, 0, _sampleWidth, _sampleHeight, 0, 0, _sampleWidth, _sampleHeight, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  target.BeginDrawing();
}

void EdgeSmoother::BindSamples(int width, int height) {
  // After a blurred picture has released the samples, this is false even at the old size, and the
  // storage is made anew.
  const bool fits = _samples.Exists() && width == _sampleWidth && height == _sampleHeight;
  glBindFramebuffer(GL_FRAMEBUFFER, _samples.Id());
  glViewport(0, 0, width, height);
  if (fits) return;
  _sampleWidth = width;
  _sampleHeight = height;
  const auto attach = [&](GpuObject& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  attach(_sampleColors, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_sampleDepths, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void EdgeSmoother::Blur() {
  ShaderProgram& program = SmoothingProgram();
  program.Use();
  program.Set("uTexel", 1.0f / Vec2(_rough.Width(), _rough.Height()));
  _rough.Bind();
  // The painter leaves blending on after its transparent things; here the result must replace the
  // target's pixels.
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  DrawCounts::Count(1);
}

}  // namespace Engine
