/*
 * Samples a quadratic Bezier curve through three nodes into the points of a line renderer.
 * Positions are read when Regenerate runs, so the line keeps its old shape until the next call.
 */
#include "game/expeditions/decor/workers/bezier_curve_3_point_line_renderer.h"

#include "engine/render/ribbons.h"

namespace Zund {

REGISTER_TYPE(BezierCurve3PointLineRenderer);

void BezierCurve3PointLineRenderer::Describe(Fields<BezierCurve3PointLineRenderer>& fields) {
  fields.Required("point1", &BezierCurve3PointLineRenderer::point1)
      .Required("point2", &BezierCurve3PointLineRenderer::point2)
      .Required("point3", &BezierCurve3PointLineRenderer::point3)
      .Required("lineRenderer", &BezierCurve3PointLineRenderer::lineRenderer)
      .Optional("vertexCount", &BezierCurve3PointLineRenderer::vertexCount);
}

Vec3 BezierCurve3PointLineRenderer::GetPointInBezier(float t) const {
  const Vec3 control = point2->Position();
  // Two blends along the legs are blended again. At t = 0.5 the result is a quarter point1, half
  // point2 and a quarter point3, so the line misses point2 itself.
  return Lerp(Lerp(point1->Position(), control, t), Lerp(control, point3->Position(), t), t);
}

void BezierCurve3PointLineRenderer::Regenerate() {
  // At least one span keeps the division below valid. Both ends are included, so a vertexCount of
  // 12 yields 13 points.
  const int spans = std::max(vertexCount, 1);
  lineRenderer->Points.clear();
  for (int i = 0; i <= spans; ++i) {
    lineRenderer->Points.push_back(GetPointInBezier(static_cast<float>(i) / static_cast<float>(spans)));
  }
}

}  // namespace Zund
