#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

// A box along the axes. It starts empty.
struct Bounds {
  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Center() const { return (Min + Max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : Max - Min; }
  // Corners 0 to 7.
  Vec3 Corner(int index) const;

  void Include(Vec3 point);
  void Include(const Bounds& other);
  Bounds Transformed(const Mat4& transform) const;
  // How far along the ray the box begins, in lengths of its direction; 0 from inside.
  std::optional<float> Hit(Vec3 origin, Vec3 direction) const;

  Vec3 Min{std::numeric_limits<float>::max()};
  Vec3 Max{std::numeric_limits<float>::lowest()};
};

}  // namespace Engine
