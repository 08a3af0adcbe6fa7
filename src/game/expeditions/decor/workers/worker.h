#pragma once

#include "game/expeditions/decor/workers/ad_paced_worker.h"

namespace Engine {
class TrailRenderer;
}

namespace Zund {

// Hauls a site's finds from Origin to Target, walks back empty-handed and returns itself to the 3D pool.
class Worker final : public AdPacedWorker {
 public:
  static void Describe(Fields<Worker>& fields);

  // Begins the walk, or begins it again. Set the route first.
  void DoAnimation();

  // The route, in the world
  Vec3 Origin{0};
  Vec3 Target{0};
  float TravelDuration = 1;  // Of one leg.

 private:
  void OnEnable() override;
  void Restart() override { DoAnimation(); }
  void WalkBack(float seconds);

  Ref<Node> WorkerGO;
  Ref<TrailRenderer> Trail;
  Ref<Node> Arms;
  float StepFrecuency = 0.3f;
  float StepScalingStrength = 20;
};

}  // namespace Zund
