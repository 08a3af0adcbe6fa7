#pragma once

#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

class Mesh;

// A band through some points that keeps its face to the camera. Widths are in world units.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Fields<RibbonRenderer>& fields);

  float StartWidth = 0.1f;
  float EndWidth = 0.1f;
  Color StartColor;
  Color EndColor;

 protected:
  struct Knot {
    Vec3 Position;
    float Along;  // From 0 at the start to 1 at the end.
  };

  void SubmitRibbon(const std::vector<Knot>& knots, DrawList& list);

 private:
  std::shared_ptr<Material> DefaultMaterial() const override;

  std::shared_ptr<Mesh> _mesh;
};

// A line through given points: a rope.
class LineRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<LineRenderer>& fields);
  void Submit(DrawList& list) override;

  std::vector<Vec3> Points;
  bool InWorldSpace = true;
};

// The way that its node has come in the last moments of game time, starting at the node.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<TrailRenderer>& fields);
  TrailRenderer();

  void Clear() { _marks.clear(); }
  int PointCount() const { return static_cast<int>(_marks.size()); }
  void Submit(DrawList& list) override;

  float Seconds = 0.4f;
  float MinStep = 0.08f;

 private:
  struct Mark {
    Vec3 Position;
    double Time;
  };

  void OnDisable() override;
  void OnLateUpdate() override;

  std::deque<Mark> _marks;  // Newest first.
};

}  // namespace Engine
