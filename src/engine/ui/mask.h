#pragma once

#include "engine/core.h"

namespace Engine {

// Cuts what is below its node, and the touches on it, to the node's rect.
//   "radius"  rounds the corners; half the size makes a circle
class Mask final : public Component {
 public:
  static void Describe(Fields<Mask>& fields);

  // The convex shape that is kept, anticlockwise in the node's space.
  std::vector<Vec2> Outline() const;

 private:
  float _radius = 0;
};

}  // namespace Engine
