/*
 * Camera moves that send their poses through the update callback given to Begin and never touch a
 * camera themselves. The obstacle move animates away from the controller's base pose and back,
 * then reports that it has finished. The run-complete move is an endless routine that ignores the
 * finish callback, so only ForceStop or a new Begin ends it.
 */
#include "game/runs/cameras/camera_3d_cinematics.h"

#include <glm/gtc/quaternion.hpp>

#include "game/runs/cameras/camera_3d_controller.h"

namespace Zund {
namespace {

constexpr float SECONDS_TO_FULL_SPEED = 0.15f;

// Where a camera's line of sight meets the plane x = 0; straight ahead when it never does.
Vec3 PointOnPath(Vec3 position, Quat rotation) {
  const Ray sight{position, rotation * Axis::FORWARD};
  // The signs must differ for the sight to approach the plane, which also rules out a division by
  // zero. From x = 4 with a direction x of -0.5, the distance is 8.
  const bool meetsIt = sight.Direction.x * position.x < 0;
  return sight.At(meetsIt ? -position.x / sight.Direction.x : 1);
}

}  // namespace

REGISTER_TYPE(SimpleCamera3dObstacleCinematic);
REGISTER_TYPE(RunCompleteCamera3dCinematic);

void Camera3dCinematic::Describe(Fields<Camera3dCinematic>& fields) {
  fields.Optional("AllowsHandheldEffect", &Camera3dCinematic::AllowsHandheldEffect)
      .Optional("AllowsScreenshakeEffect", &Camera3dCinematic::AllowsScreenshakeEffect);
}

void SimpleCamera3dObstacleCinematic::Describe(Fields<SimpleCamera3dObstacleCinematic>& fields) {
  using Self = SimpleCamera3dObstacleCinematic;
  fields.Base<Camera3dCinematic>()
      .Optional("ChanceToAppear", &Self::ChanceToAppear)
      .Optional("TargetPosition", &Self::TargetPosition)
      .Optional("TargetRotation", &Self::TargetRotation)
      .Optional("TimeToReachTarget", &Self::TimeToReachTarget)
      .Optional("TimeToStayPut", &Self::TimeToStayPut)
      .Optional("TimeToLeaveTarget", &Self::TimeToLeaveTarget);
}

void SimpleCamera3dObstacleCinematic::Begin(const Camera3DController& controller, Update update,
                                            Action finished, Arguments) {
  _finished = std::move(finished);
  // The base pose is copied here, so the way back ends where the move began. `away` is 0 at the
  // base and 1 at the target, which lets one function serve both directions.
  const auto show = [this, update, position = controller.BasePosition,
                     rotation = controller.BaseRotation](float away) {
    update(Lerp(position, TargetPosition, away), Slerp(rotation, FromEuler(TargetRotation), away));
  };
  // Gives the receiver a valid pose at once, before the first step of the animation.
  show(0);
  _sequence.Kill();
  _sequence = AnimateSequence();
  _sequence.Append(AnimateValue(0.0f, 1, TimeToReachTarget, show))
      .AppendInterval(TimeToStayPut)
      .Append(AnimateValue(1.0f, 0, TimeToLeaveTarget, show))
      .OnComplete([this] { Call(std::exchange(_finished, {})); });
}

void SimpleCamera3dObstacleCinematic::ForceStop() {
  _sequence.Kill();
  // The callback is emptied before it is called, so it runs at most once for each Begin, whether
  // the move completes or is stopped.
  Call(std::exchange(_finished, {}));
}

void RunCompleteCamera3dCinematic::Describe(Fields<RunCompleteCamera3dCinematic>& fields) {
  fields.Base<Camera3dCinematic>().Optional("fartherstZPointToFollowAlongPath",
                                            &RunCompleteCamera3dCinematic::fartherstZPointToFollowAlongPath);
}

void RunCompleteCamera3dCinematic::Begin(const Camera3DController& controller, Update update, Action,
                                         Arguments arguments) {
  // An earlier routine would go on sending poses that compete with the new ones.
  _routine.Stop();
  _routine = Start(FallBack(controller.BasePosition, controller.BaseRotation, std::move(update), arguments));
}

Routine RunCompleteCamera3dCinematic::FallBack(Vec3 position, Quat rotation, Update update,
                                               Arguments arguments) {
  Vec3 lookPoint = PointOnPath(position, rotation);
  for (float timer = 0;; co_await NextFrame()) {
    timer += Time::UnscaledDelta();
    // The speed grows evenly and is then capped: after 0.075 seconds it is half of TargetSpeed.
    position.z -=
        arguments.TargetSpeed * std::min(timer / SECONDS_TO_FULL_SPEED, 1.0f) * Time::UnscaledDelta();
    if (arguments.LooksAtPath) {
      // The point stays put until the camera has fallen back far enough, then is drawn along. With
      // a reach of 10, a camera at z = 3 pulls a point at 20 down to 13.
      lookPoint.z = std::min(position.z + fartherstZPointToFollowAlongPath, lookPoint.z);
      rotation = LookRotation(lookPoint - position);
    }
    update(position, rotation);
  }
}

}  // namespace Zund
