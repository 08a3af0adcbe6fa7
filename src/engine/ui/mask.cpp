/*
 * Traces a rect with rounded corners as a quarter circle of points at each corner, or as its four
 * bare corners when there is no radius.
 */
#include "engine/ui/mask.h"

namespace Engine {

REGISTER_TYPE(Mask);

void Mask::Describe(Fields<Mask>& fields) { fields.Optional("radius", &Mask::_radius); }

std::vector<Vec2> Mask::Outline() const {
  constexpr int STEPS_PER_CORNER = 6;
  constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  const Rect rect = GetNode()->LocalRect();
  const Vec2 half = glm::max(rect.Size() / 2.0f, Vec2(0));
  // The radius is cut to half the shorter side: at most 20 for a rect of 100 by 40.
  const float radius = std::min({_radius, half.x, half.y});
  const int steps = radius > 0 ? STEPS_PER_CORNER : 0;

  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = rect.Center() + CORNERS[corner] * (half - radius);
    for (int step = 0; step <= steps; ++step) {
      const float angle = static_cast<float>(corner * STEPS_PER_CORNER + step) / STEPS_PER_CORNER * PI / 2;
      outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

}  // namespace Engine
