/*
 * Rebuilds the camera node's pose on each update from a base pose plus sway and shake, until the
 * run is completed. Initialize records the base and enables the component, which starts the
 * listening for resolved traps. A trap's cinematic writes its pose into members that OnUpdate
 * reads in place of the base for as long as _currentCinematic is set.
 */
#include "game/runs/cameras/camera_3d_controller.h"

#include "engine/render/camera.h"
#include "game/runs/cameras/camera_3d_cinematics.h"
#include "game/runs/race/run_controller.h"

namespace Zund {
namespace {

constexpr float LARGEST_NOISE_SEED = 9999;

}  // namespace

REGISTER_TYPE(Camera3DController);

void Camera3DController::Describe(Fields<Camera3DController>& fields) {
  fields.Optional("CameraTeam", &Camera3DController::CameraTeam)
      .Optional("HorizontalNoiseIntensity", &Camera3DController::HorizontalNoiseIntensity)
      .Optional("VerticalNoiseIntensity", &Camera3DController::VerticalNoiseIntensity)
      .Optional("NoiseScrollingSpeed", &Camera3DController::NoiseScrollingSpeed)
      .Optional("ShakeDuration", &Camera3DController::ShakeDuration)
      .Optional("ShakeHorizontalIntensity", &Camera3DController::ShakeHorizontalIntensity)
      .Optional("ShakeVerticalIntensity", &Camera3DController::ShakeVerticalIntensity);
}

std::shared_ptr<RenderTexture> Camera3DController::Initialize() {
  BasePosition = GetNode()->Position();
  BaseRotation = GetNode()->Rotation();
  Camera = Get<Engine::Camera>();
  // Separate seeds keep the horizontal and vertical sway from moving in step.
  _noiseSeeds = {Random::Float(0, LARGEST_NOISE_SEED), Random::Float(0, LARGEST_NOISE_SEED)};
  SetEnabled(true);
  return Camera->TargetTexture();
}

void Camera3DController::OnEnable() {
  ListenWhileEnabled(RunController::OnTrapResolved, &Camera3DController::OnTrapResolved);
}

void Camera3DController::Shake(float delay) {
  // Sets the time rather than adding to it, so a shake during another starts the duration afresh.
  const auto shake = [this] { _shakeTimeLeft = ShakeDuration; };
  if (delay <= 0) return shake();
  After(delay, shake);
}

void Camera3DController::OnResetRun() {
  // The member is cleared first and the cinematic held locally, as ForceStop may call the finish
  // callback, which clears the member too. A cinematic that never reports its finish is released
  // here as well.
  if (const auto cinematic = std::exchange(_currentCinematic, nullptr)) cinematic->ForceStop();
}

void Camera3DController::OnTrapResolved(const Ref<Node>& trap, bool /*dodged*/, TeamType team) {
  if (_currentCinematic || team != CameraTeam || !trap) return;
  const Ref<Camera3dCinematic> cinematic = trap->Get<Camera3dCinematic>();
  // Evaluate may roll a chance, so it is asked only once nothing else stands in the way.
  if (!cinematic || !cinematic->Evaluate()) return;

  // Set before Begin, so that a finish reported from within Begin would not be overwritten.
  _currentCinematic = cinematic;
  const auto update = [this](Vec3 position, Quat rotation) {
    _cinematicPosition = position;
    _cinematicRotation = rotation;
  };
  cinematic->Begin(*this, Guard(update), Guard([this] { _currentCinematic = nullptr; }), {});
}

void Camera3DController::OnUpdate() {
  Node& node = *GetNode();
  if (_cameraStopped) {
    // Moves on from the present position instead of rebuilding it, so cinematics, sway and shake
    // no longer have any effect.
    return node.SetPosition(node.Position() - Axis::FORWARD * (RunController::RUNNERS_SPEED * Time::Delta()));
  }
  // Under a cinematic that forbids the sway, the offset keeps its last value.
  if (!_currentCinematic || _currentCinematic->AllowsHandheldEffect) _handheldOffset = HandheldOffset();
  if (!_currentCinematic || _currentCinematic->AllowsScreenshakeEffect) _shakeOffset = NextShakeOffset();
  node.SetRotation(_currentCinematic ? _cinematicRotation : BaseRotation);
  // The rotation must be set first, because it turns the offsets into the camera's own sideways
  // and upward directions.
  node.SetPosition(CurrentBasePosition() + node.Rotation() * (_handheldOffset + _shakeOffset));
}

Vec3 Camera3DController::HandheldOffset() const {
  const auto time = static_cast<float>(Time::Game() * NoiseScrollingSpeed);
  return {Noise(time, _noiseSeeds.x) * HorizontalNoiseIntensity,
          Noise(time, _noiseSeeds.y) * VerticalNoiseIntensity, 0};
}

Vec3 Camera3DController::NextShakeOffset() {
  // Counted in unscaled time, so slowed game time does not lengthen a shake.
  if (_shakeTimeLeft > 0) _shakeTimeLeft -= Time::UnscaledDelta();
  if (_shakeTimeLeft <= 0) return Vec3(0);
  return {Random::Float() * ShakeHorizontalIntensity, Random::Float() * ShakeVerticalIntensity, 0};
}

}  // namespace Zund
