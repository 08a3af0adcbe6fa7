#pragma once

#include "game/expeditions/decor/workers/ad_paced_worker.h"

namespace Engine {
class TrailRenderer;
}

namespace Zund {

// Carries boxes one by one from one stack to the other, and all the way back once that one is full. A box is
// in its stack while its node is active.
class MovingBoxesWorker final : public AdPacedWorker {
 public:
  static void Describe(Fields<MovingBoxesWorker>& fields);

  // Evens out the stacks and sets off from either.
  void Initialize();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Restart() override { Initialize(); }

  void Arrive();
  void SetOff();
  bool IsCarrying() const { return _aIsCurrentTarget == _goldToA; }
  Vec3 CurrentTarget() const { return (_aIsCurrentTarget ? PointA : PointB)->Position(); }

  std::vector<Ref<Node>> GroupA;
  std::vector<Ref<Node>> GroupB;
  Ref<Node> PointA;
  Ref<Node> PointB;
  Ref<Node> Worker;
  Ref<Node> WorkerBox;
  Ref<TrailRenderer> Trail;
  int TotalBoxCount = 10;
  float WorkerSpeed = 2;
  float StepFrecuency = 0.3f;
  float StepScalingStrength = 0.2f;

  bool _aIsCurrentTarget = false;
  bool _goldToA = false;  // The boxes are going to stack A.
  float _stackedAdsBoostMultiplier = 1;
};

}  // namespace Zund
