#pragma once

#include "game/game.h"

namespace Engine {
class LineRenderer;
}

namespace Zund {

// Draws a line that runs from point1 to point3 and bends towards point2.
class BezierCurve3PointLineRenderer final : public Component {
 public:
  static void Describe(Fields<BezierCurve3PointLineRenderer>& fields);

  // In the world; `t` is clamped to 0..1.
  Vec3 GetPointInBezier(float t) const;
  // For after the points have moved.
  void Regenerate();

  Ref<Node> point1;
  Ref<Node> point2;
  Ref<Node> point3;
  Ref<LineRenderer> lineRenderer;
  int vertexCount = 12;
};

}  // namespace Zund
