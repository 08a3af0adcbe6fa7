/*
 * A box grows by taking in points or other boxes, and the queries turn away the empty one first.
 */
#include "engine/base/math.h"

#include <algorithm>

namespace Engine {

Vec3 Bounds::Corner(int index) const {
  return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
}

// The first point replaces both extremes of an empty box, since any ordinary number lies between
// them.
void Bounds::Include(Vec3 point) {
  Min = glm::min(Min, point);
  Max = glm::max(Max, point);
}

void Bounds::Include(const Bounds& other) {
  Min = glm::min(Min, other.Min);
  Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  if (IsEmpty()) return {};
  const Vec3 size = Size();
  Vec3 spread(0);
  // Each column is where one axis goes, so the absolute columns, scaled by the size, add up to the
  // new extent: 2x1x1 turned 90 degrees about z becomes 1x2x1.
  for (int axis = 0; axis < 3; ++axis) spread += glm::abs(Vec3(transform[axis])) * size[axis];
  return Around(Vec3(transform * Vec4(Center(), 1)), spread);
}

std::optional<float> Bounds::Hit(Vec3 origin, Vec3 direction) const {
  if (IsEmpty()) return std::nullopt;
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, and dividing could give 0/0.
    if (direction[axis] == 0) {
      if (origin[axis] < Min[axis] || origin[axis] > Max[axis]) return std::nullopt;
      continue;
    }
    const float toMin = (Min[axis] - origin[axis]) / direction[axis];
    const float toMax = (Max[axis] - origin[axis]) / direction[axis];
    // Starting at 0 makes a box behind the ray miss, as its leave is negative.
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

}  // namespace Engine
