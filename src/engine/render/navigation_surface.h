#pragma once

#include <array>
#include <optional>

#include "engine/core.h"

namespace Engine {

// The ground on which things may stand: the gentle, upward faces of the lit meshes at and below its node,
// or a level rectangle around the node. It is worked out at first use and is not meant to move.
class NavigationSurface final : public Component {
 public:
  using Triangle = std::array<Vec3, 3>;

  static void Describe(Fields<NavigationSurface>& fields);
  // The nearest point of any enabled surface, when there is one within the distance.
  static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

  // For a scene that knows its ground better than its meshes tell. In the world.
  void SetTriangles(const std::vector<Triangle>& triangles);

  Vec2 Size{0};  // Along x and z. Above zero, it is the rectangle.
  float MaxSlope = 35;
  float MinHeight = std::numeric_limits<float>::lowest();
  float MaxHeight = std::numeric_limits<float>::max();

 private:
  // A few neighbouring triangles, to be passed over together.
  struct Patch {
    Bounds Box;
    std::vector<Triangle> Triangles;
  };

  void OnEnable() override;
  void OnDisable() override;
  const std::vector<Patch>& Patches();
  std::vector<Triangle> Survey() const;
  bool IsWalkable(const Triangle& triangle) const;

  std::optional<std::vector<Patch>> _patches;
};

}  // namespace Engine
