#pragma once

#include "game/expeditions/decor/workers/ad_paced_worker.h"

namespace Zund {

class BezierCurve3PointLineRenderer;
class ExpeditionSiteBuilding;

// Climbs up and down a rope that runs from a building to its own node.
class RopeWorker final : public AdPacedWorker {
 public:
  static void Describe(Fields<RopeWorker>& fields);

  // Hangs the rope from the building's nearest attach point and starts climbing. Place the node first.
  void Initialize(Ref<ExpeditionSiteBuilding> building);
  // Climbs to a random place on the rope, rests, and so on.
  void Climb();

  float CurrentNormalizedPosition = 0;  // 0 at the building, 1 on the ground.

 private:
  void OnDisable() override { StopClimbing(); }
  void Restart() override { Climb(); }
  void StopClimbing();
  void PlaceClimber(float along, Vec3 goal);

  Ref<Node> Worker;
  Ref<BezierCurve3PointLineRenderer> Rope;
  Vec2 RopeClimbingIntervalRange{1, 3};
  float RopeClimbingSpeed = 2;

  Tween _mainTween;
  RoutineHandle _delayedCallTween;
};

}  // namespace Zund
