#pragma once

#include "engine/render/render_texture.h"

namespace Engine {

// Stands between a scene and its target to take the steps out of slanted edges: by multisampling, or
// on a thrifty device by blurring along them afterwards.
class EdgeSmoother {
 public:
  // Binds a framebuffer of the target's size to draw the scene into.
  void Begin(const RenderTexture& target);
  // Replaces the target's picture, and leaves the target bound.
  void Finish(RenderTexture& target);

 private:
  void BindSamples(int width, int height);
  void Blur();

  bool _blurs = false;
  RenderTexture _rough{1, 1};
  GpuObject _sampleColors{GpuObject::Kind::Renderbuffer};
  GpuObject _sampleDepths{GpuObject::Kind::Renderbuffer};
  GpuObject _samples{GpuObject::Kind::Framebuffer};
  int _sampleWidth = 0;
  int _sampleHeight = 0;
};

}  // namespace Engine
