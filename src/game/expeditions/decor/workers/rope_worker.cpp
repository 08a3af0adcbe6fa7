/*
 * Hangs a rope between a building and this node, then moves a climber along it. Initialize places
 * the three curve points and must come first, since Climb reads its goal from the curve. Each
 * climb animates the position along the rope, and its completion books the next climb after a
 * random real-time rest. Restart enters the same cycle, setting off from the position last stored.
 */
#include "game/expeditions/decor/workers/rope_worker.h"

#include "engine/render/camera.h"
#include "game/expeditions/decor/ranges.h"
#include "game/expeditions/decor/workers/bezier_curve_3_point_line_renderer.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

constexpr float ROPE_SAG = 1;
// Nearer than this, the direction to the goal is only rounding error.
constexpr float ARRIVAL_DISTANCE = 0.001f;

}  // namespace

REGISTER_TYPE(RopeWorker);

void RopeWorker::Describe(Fields<RopeWorker>& fields) {
  fields.Required("Worker", &RopeWorker::Worker)
      .Required("Rope", &RopeWorker::Rope)
      .Optional("RopeClimbingIntervalRange", &RopeWorker::RopeClimbingIntervalRange)
      .Optional("RopeClimbingSpeed", &RopeWorker::RopeClimbingSpeed)
      .Optional("CurrentNormalizedPosition", &RopeWorker::CurrentNormalizedPosition);
}

void RopeWorker::Initialize(Ref<ExpeditionSiteBuilding> building) {
  const auto hooks = building->GetWorldRopeAttachPoints();
  // A building without attach points gets no rope, and no climb is started.
  if (hooks.empty()) return;
  const Vec3 foot = GetNode()->Position();
  const Vec3 hook = std::ranges::min(hooks, {}, [&](Vec3 point) { return glm::distance(point, foot); });
  const Vec3 middle = (hook + foot) / 2.0f;
  Rope->point1->SetPosition(hook);
  // The control point is moved one unit from the middle towards the building. The curve goes only
  // half way to its control point, so the rope's middle shifts by 0.5.
  Rope->point2->SetPosition(middle + Normalized(building->GetNode()->Position() - middle) * ROPE_SAG);
  Rope->point3->SetPosition(foot);
  Rope->Regenerate();
  Climb();
}

void RopeWorker::Climb() {
  const float tempo = AdTempo();
  // Either a climb or a rest may be pending. Both are cancelled, or two chains would drive the
  // same climber.
  StopClimbing();
  const float end = Random::Float();
  const Vec3 goal = Rope->GetPointInBezier(end);
  // The straight distance stands in for the length along the rope. Four units at speed 2 take 2
  // seconds, or 1 second at tempo 0.5.
  const float seconds = glm::distance(Worker->Position(), goal) / RopeClimbingSpeed * tempo;
  _mainTween = AnimateValue(CurrentNormalizedPosition, end, seconds,
                            [this, goal](float at) { PlaceClimber(at, goal); })
                   .Eased(Ease::InQuad)
                   .OnComplete([this, tempo] {
                     _delayedCallTween =
                         AfterReal(DrawFrom(RopeClimbingIntervalRange) * tempo, [this] { Climb(); });
                   });
}

void RopeWorker::StopClimbing() {
  _mainTween.Kill();
  _delayedCallTween.Stop();
}

// The climber stands out sideways from the rope, on the side away from the building.
void RopeWorker::PlaceClimber(float along, Vec3 goal) {
  // Stored on each step, so a climb that is interrupted leaves the next one to start from here
  // without a jump.
  CurrentNormalizedPosition = along;
  Worker->SetPosition(Rope->GetPointInBezier(along));
  const Ref<Camera>& camera = MainCanvas::Instance->UICamera;
  // Compared on screen rather than in the world, because the climber's side is chosen along the
  // camera's right axis.
  const bool isLeft =
      camera->WorldToViewport(GetNode()->Position()).x < camera->WorldToViewport(Rope->point1->Position()).x;
  if (glm::distance(Worker->Position(), goal) < ARRIVAL_DISTANCE) return;
  // The second argument is the climber's up direction: a foot left of the hook on screen makes it
  // lean to the camera's left.
  Worker->LookAt(goal, camera->GetNode()->Right() * (isLeft ? -1.0f : 1.0f));
}

}  // namespace Zund
