#pragma once

#include "engine/render/rig/virtual_camera.h"
#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Camera;
class CameraRig;
class RenderTexture;
}  // namespace Engine

namespace Zund {

// Films one team into a texture, by raising and lowering the virtual cameras of its rig. It sits beside a
// Camera and a CameraRig, and keeps its framing to the size of the team by itself.
class TeamCamera : public Component {
 public:
  // What a run shows must be on this layer, as the expedition stands in the same place.
  static constexpr int LAYER = 8;

  static void Describe(Fields<TeamCamera>& fields);

  Ref<Engine::Camera> Camera() const { return _cam; }
  const std::shared_ptr<RenderTexture>& GetRenderTexture() const;

  // The course of a run

  // Drops all that the last run left behind, so that no virtual camera is live.
  void ResetForRun();
  // Once the runners are in place.
  void Initialize();
  virtual void PlayIntro(Ref<Node> target, Action callback);
  void PlayLosingOutro(Action callback);
  void PlayWinningOutro(Action callback);
  // Plays it once the end of the path comes into view.
  void SchedulleWinningOutro(Action callback);

  // Framings: number k shows k + 1 runners, and -1 is none

  void SetVirtualCamera(int index);
  void SetZoom(bool zoom);

  // Effects

  // In real time, and not during the intro. The fade-back time has no effect.
  void Shake(float duration, float strength, float fadeBackTime);
  void EnableFastCamera();
  void DisableFastCamera();
  void EnableBackwardsCamera();
  void DisableBackwardsCamera();

  bool BackwardsCameraEnabled = true;

 protected:
  enum Priority { OFF = 0, FRAMING = 2, EFFECT = 3 };

  explicit TeamCamera(TeamType team) : _teamType(team) {}
  void OnCreate() override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnRunnerDamaged(double damage, const std::string& runnerName, TeamType team);
  void OnRunnerDead(const std::string& runnerName, TeamType team);
  void FollowLastRunner();
  void LowerFramings();
  void EndShake();

  float IntroDuration = 1.5f;
  Ref<VirtualCamera> ShakeCamera;
  Ref<VirtualCamera> IntroVirtualCamera;
  Ref<VirtualCamera> WinningOutroVirtualCamera;
  std::vector<Ref<VirtualCamera>> VirtualCameras;
  std::vector<Ref<VirtualCamera>> ZoomVirtualCameras;
  Ref<VirtualCamera> FastEffectCamera;
  Ref<VirtualCamera> BackwardsEffectCamera;

  TeamType _teamType;
  Ref<CameraRig> _brain;
  Ref<Engine::Camera> _cam;
  Ref<Node> _virtualCamerasParent;
  bool _zoom = false;
  int _selectedVirtualCamera = -1;
  bool _winningOutroSchedulled = false;
  Action _winningOutroSchedulledCallback;
  Tween _intro;
  Tween _fastMove;

  // The camera that is being shaken, and the noise that it has otherwise.
  Ref<VirtualCamera> _shaken;
  NoiseProfile _ownNoise;
  RoutineHandle _shakeEnd;
};

// Also frames the team during the setup.
class PlayerTeamCamera final : public TeamCamera {
 public:
  static inline Ref<PlayerTeamCamera> Instance;
  static void Describe(Fields<PlayerTeamCamera>& fields);

  PlayerTeamCamera() : TeamCamera(TeamType::PLAYER) {}

  void PlayIntro(Ref<Node> target, Action callback) override;
  // Either way, no framing is live afterwards.
  void SetTeamSelectionCamera(bool on);

 private:
  void OnCreate() override;

  Ref<VirtualCamera> TeamSelectionCamera;
};

class EnemyTeamCamera final : public TeamCamera {
 public:
  static inline Ref<EnemyTeamCamera> Instance;

  EnemyTeamCamera() : TeamCamera(TeamType::ENEMY) {}

 private:
  void OnCreate() override;
};

inline Ref<TeamCamera> CameraOf(TeamType team) {
  if (team == TeamType::PLAYER) return PlayerTeamCamera::Instance;
  return EnemyTeamCamera::Instance;
}

}  // namespace Zund
