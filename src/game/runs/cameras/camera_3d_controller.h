#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Zund {

class Camera3dCinematic;

// A single hand-held camera that shakes, and that hands itself over to the cinematics on traps. It is off
// until it is initialised, which the shipped run, filmed by team cameras, never does.
class Camera3DController final : public Component {
 public:
  static void Describe(Fields<Camera3DController>& fields);

  // Takes its present place as its base, and switches itself on.
  std::shared_ptr<RenderTexture> Initialize();
  void Shake(float delay = 0);
  // Stops the running cinematic.
  void OnResetRun();
  // From now on it only drifts back with the path.
  void DoRunCompletedAnimation(bool /*won*/) { _cameraStopped = true; }

  Vec3 CurrentBasePosition() const { return _currentCinematic ? _cinematicPosition : BasePosition; }

  Ref<Engine::Camera> Camera;
  Vec3 BasePosition{0};
  Quat BaseRotation = NO_ROTATION;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnEnable() override;
  void OnUpdate() override;
  void OnTrapResolved(const Ref<Node>& trap, bool dodged, TeamType team);
  Vec3 HandheldOffset() const;
  Vec3 NextShakeOffset();

  TeamType CameraTeam = TeamType::PLAYER;
  float HorizontalNoiseIntensity = 1;
  float VerticalNoiseIntensity = 1;
  float NoiseScrollingSpeed = 1;
  float ShakeDuration = 0.5f;
  float ShakeHorizontalIntensity = 1;
  float ShakeVerticalIntensity = 1;

  Vec2 _noiseSeeds{0};
  Vec3 _handheldOffset{0};
  Vec3 _shakeOffset{0};
  float _shakeTimeLeft = 0;
  Ref<Camera3dCinematic> _currentCinematic;
  Vec3 _cinematicPosition{0};
  Quat _cinematicRotation = NO_ROTATION;
  bool _cameraStopped = false;
};

}  // namespace Zund
