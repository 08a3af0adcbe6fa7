#pragma once

#include <optional>

#include "engine/core.h"

namespace Engine {

class Camera;

// A box on a node, to measure it by and for rays to hit. Nothing bumps into it.
class Collider final : public Component {
 public:
  struct Hit {
    Ref<Collider> Target;
    Vec3 Point;
    float Distance;
  };

  static void Describe(Fields<Collider>& fields);
  // The nearest enabled collider under a screen point, among the layers that the camera sees.
  static std::optional<Hit> Pick(const Camera& camera, Vec2 screenPoint);

  // Also while it is disabled.
  Bounds WorldBounds() const { return Bounds::Around(Center, Size).Transformed(GetNode()->LocalToWorld()); }
  std::optional<float> DistanceAlong(const Ray& ray) const;

  // In the node's own space.
  Vec3 Center{0};
  Vec3 Size{1};

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
