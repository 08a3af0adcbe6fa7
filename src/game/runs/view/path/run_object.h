#pragma once

#include "game/game.h"

namespace Engine {
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace Zund {

// Something that scrolls past the runners. A plain one is a floor tile or a portal, which begins at its
// origin and reaches along +z.
class RunObject : public Component {
 public:
  static void Describe(Fields<RunObject>& fields);

  // Each time it is placed.
  virtual void Init() {}
  virtual float GetLength() const;
  void ApplyColorConfiguration(float hue, float brightness, float contrast, float saturation);

 protected:
  Ref<Engine::Collider> Collider;
  Ref<MeshRenderer> Mesh;
};

}  // namespace Zund
