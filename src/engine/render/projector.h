#pragma once

#include "engine/render/renderer.h"

namespace Engine {

// Throws a soft patch straight down, onto the ground and all that stands on it: a cloud's shadow. Its
// material gives the patch's "_Color", and by the number "_Shape" one of endlessly many outlines.
class Projector final : public Renderer {
 public:
  static void Describe(Fields<Projector>& fields);
  void Submit(DrawList& list) override;

  float Size = 5;         // Half its length along z.
  float AspectRatio = 1;  // Its width over its length.
  float GroundHeight = 0;

 private:
  std::shared_ptr<Material> DefaultMaterial() const override;
};

}  // namespace Engine
