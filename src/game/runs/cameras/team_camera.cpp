/*
 * Steers one team's picture by setting priorities on virtual cameras: a framing gets 2, an effect
 * 3, and 0 takes a camera out of play. The damage and death events pick the framing and the fast
 * camera's target, while OnUpdate rolls the framings at the end of a won run. The shake and the
 * fast move go round the priorities, as one borrows the live camera's noise and the other moves
 * the real camera with the rig switched off. Both must be undone before the next run, which
 * ResetForRun does.
 */
#include "game/runs/cameras/team_camera.h"

#include "engine/render/camera.h"
#include "engine/render/rig/camera_rig.h"
#include "game/runners/character/runner.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/race/run_visualization.h"

namespace Zund {
namespace {

constexpr float WINNING_OUTRO_SECONDS = 2;
constexpr float FAST_CAMERA_SECONDS = 0.5f;
constexpr float FAST_CAMERA_TURN_RATE = 180;

// Keeps x and y and clears z, so (3, 4, -7) becomes (3, 4, 0). This takes back the roll that
// OnUpdate adds up.
void ZeroDepth(Node& node) { node.SetPosition(node.Position() * Vec3(1, 1, 0)); }

}  // namespace

REGISTER_TYPE(PlayerTeamCamera);
REGISTER_TYPE(EnemyTeamCamera);

void TeamCamera::Describe(Fields<TeamCamera>& fields) {
  fields.Optional("IntroDuration", &TeamCamera::IntroDuration)
      .Required("ShakeCamera", &TeamCamera::ShakeCamera)
      .Required("IntroVirtualCamera", &TeamCamera::IntroVirtualCamera)
      .Required("WinningOutroVirtualCamera", &TeamCamera::WinningOutroVirtualCamera)
      .Required("VirtualCameras", &TeamCamera::VirtualCameras)
      .Required("ZoomVirtualCameras", &TeamCamera::ZoomVirtualCameras)
      .Required("FastEffectCamera", &TeamCamera::FastEffectCamera)
      .Required("BackwardsEffectCamera", &TeamCamera::BackwardsEffectCamera)
      .Optional("BackwardsCameraEnabled", &TeamCamera::BackwardsCameraEnabled);
}

void TeamCamera::OnCreate() {
  _brain = Get<CameraRig>();
  _cam = Get<Engine::Camera>();
  // At least one framing is needed, as at(0) throws on an empty list. OnUpdate moves this parent
  // in place of the single framings.
  _virtualCamerasParent = VirtualCameras.at(0)->GetNode()->Parent();
}

void TeamCamera::OnEnable() {
  ListenWhileEnabled(RunController::OnRunnerDamaged, &TeamCamera::OnRunnerDamaged);
  ListenWhileEnabled(RunController::OnRunnerDead, &TeamCamera::OnRunnerDead);
}

const std::shared_ptr<RenderTexture>& TeamCamera::GetRenderTexture() const { return _cam->TargetTexture(); }

void TeamCamera::ResetForRun() {
  _intro.Kill();
  _fastMove.Kill();
  // Gives the shaken camera its own noise back, which would otherwise be lost to the next run.
  EndShake();
  CancelDelayedCalls();
  _winningOutroSchedulled = false;
  _winningOutroSchedulledCallback = {};

  SetVirtualCamera(-1);
  for (const auto& camera :
       {IntroVirtualCamera, WinningOutroVirtualCamera, FastEffectCamera, BackwardsEffectCamera}) {
    camera->SetPriority(OFF);
  }
  // PlayIntro animates from the current position to 1, so without this a second intro would have
  // no way to go.
  IntroVirtualCamera->PathPosition = 0;
  ZeroDepth(*_virtualCamerasParent);
  // EnableFastCamera switches the rig off and counts on its tween to switch it on again. That
  // tween may just have been killed halfway.
  _brain->SetEnabled(true);
  _brain->Cut();
}

void TeamCamera::Initialize() {
  FollowLastRunner();
  ZeroDepth(*_virtualCamerasParent);
}

void TeamCamera::PlayIntro(Ref<Node> target, Action callback) {
  LowerFramings();
  IntroVirtualCamera->LookAt = std::move(target);
  IntroVirtualCamera->SetPriority(EFFECT);
  // Two tweens would both write the path position.
  _intro.Kill();
  _intro = AnimateValue(IntroVirtualCamera->PathPosition, 1, IntroDuration,
                        [this](float position) { IntroVirtualCamera->PathPosition = position; });
  _intro.OnComplete([this, callback] {
    IntroVirtualCamera->SetPriority(OFF);
    Call(callback);
  });
}

// There is nothing to film for a defeat, so the callback is called at once.
void TeamCamera::PlayLosingOutro(Action callback) { Call(std::move(callback)); }

void TeamCamera::PlayWinningOutro(Action callback) {
  // Both effects go first: their priority of 3 would outrank the outro, which is raised to 2.
  DisableBackwardsCamera();
  DisableFastCamera();
  LowerFramings();
  WinningOutroVirtualCamera->SetPriority(FRAMING);
  AfterReal(WINNING_OUTRO_SECONDS, [callback] { Call(callback); });
}

// Only stores the request, and OnUpdate starts it. A second call before that replaces the callback
// of the first.
void TeamCamera::SchedulleWinningOutro(Action callback) {
  _winningOutroSchedulled = true;
  _winningOutroSchedulledCallback = std::move(callback);
}

// While the end of the path rolls in, the framings roll with it: the team seems to run out of the picture.
void TeamCamera::OnUpdate() {
  const Ref<RunController> controller = RunController::Instance;
  if (!controller || controller->State() != RunState::PLAYER_WON) return;
  const RunVisualization& view = *controller->Visualization;
  // The roll lasts from the moment the last object is visible until it is centred.
  if (!view.IsLastObjectVisible(_teamType) || view.IsLastObjectCentered(_teamType)) return;

  const float step = RunController::RUNNERS_SPEED * Time::Delta();
  _virtualCamerasParent->SetPosition(_virtualCamerasParent->Position() - Axis::FORWARD * step);
  // The exchange clears the flag before the outro starts, so later frames of the roll don't start
  // it again.
  if (std::exchange(_winningOutroSchedulled, false)) {
    PlayWinningOutro(std::exchange(_winningOutroSchedulledCallback, {}));
  }
}

// Raises at most one framing, from the list that the zoom selects. Index 2 without zoom sets
// VirtualCameras[2] to 2 and the rest of both lists to 0; -1 matches no entry and lowers them all.
void TeamCamera::SetVirtualCamera(int index) {
  _selectedVirtualCamera = index;
  for (int i = 0; i < Count(VirtualCameras); ++i) {
    VirtualCameras[i]->SetPriority(i == index && !_zoom ? FRAMING : OFF);
  }
  for (int i = 0; i < Count(ZoomVirtualCameras); ++i) {
    ZoomVirtualCameras[i]->SetPriority(i == index && _zoom ? FRAMING : OFF);
  }
}

void TeamCamera::SetZoom(bool zoom) {
  _zoom = zoom;
  // Applies the same index again, which hands the priority over to the other list.
  SetVirtualCamera(_selectedVirtualCamera);
}

// Leaves the selected index alone, so a later SetZoom raises that framing again.
void TeamCamera::LowerFramings() {
  for (const auto& camera : VirtualCameras) camera->SetPriority(OFF);
  for (const auto& camera : ZoomVirtualCameras) camera->SetPriority(OFF);
}

void TeamCamera::OnRunnerDamaged(double /*damage*/, const std::string& /*runnerName*/, TeamType team) {
  // With 3 runners alive the index is 2, the framing for three; with none alive it is -1, which
  // lowers the framings.
  if (team == _teamType) SetVirtualCamera(RunController::Instance->CountAlive(team) - 1);
}

void TeamCamera::OnRunnerDead(const std::string& /*runnerName*/, TeamType team) {
  // The view is told of a death after this event.
  if (team == _teamType) Post([this] { FollowLastRunner(); });
}

void TeamCamera::FollowLastRunner() {
  const Ref<Runner> last = RunController::Instance->Visualization->GetLastRunner(_teamType);
  // With no runner left, the fast camera keeps its former target.
  if (last) FastEffectCamera->Follow = FastEffectCamera->LookAt = last->GetNode();
}

void TeamCamera::Shake(float duration, float strength, float /*fadeBackTime*/) {
  if (IntroVirtualCamera->Priority() > OFF) return;
  // A shake may still be running. Ending it first makes sure that the noise saved below is the
  // camera's own and not that of the earlier shake.
  EndShake();
  ShakeCamera->NoiseGain = strength;
  _shaken = _brain->Live();
  if (!_shaken) return;
  _ownNoise = std::exchange(_shaken->Noise, ShakeCamera->Noise);
  _shakeEnd = AfterReal(duration, [this] { EndShake(); });
}

void TeamCamera::EndShake() {
  _shakeEnd.Stop();
  // Does nothing when no camera is shaken, so the timer, the next shake and the reset can all call
  // it.
  if (const Ref<VirtualCamera> shaken = std::exchange(_shaken, nullptr)) shaken->Noise = _ownNoise;
}

void TeamCamera::EnableFastCamera() {
  FastEffectCamera->SetPriority(EFFECT);
  // The tween below moves the real camera itself, and the rig would compete with it for position
  // and field of view.
  _brain->SetEnabled(false);
  const Vec3 from = GetNode()->Position();
  const float fromFieldOfView = _cam->FieldOfView;
  _fastMove.Kill();
  _fastMove = AnimateValue(0.0f, 1, FAST_CAMERA_SECONDS, [=, this](float progress) {
    // Filmed anew at each step, as the runner being followed keeps moving.
    const CameraShot shot = FastEffectCamera->Film();
    Node& node = *GetNode();
    _cam->FieldOfView = Lerp(fromFieldOfView, shot.FieldOfView, progress);
    node.SetPosition(Lerp(from, shot.Position, progress));
    if (!FastEffectCamera->LookAt) return;
    const Vec3 target = FastEffectCamera->LookAt->Position() + FastEffectCamera->LookOffset;
    const float turn = Clamp01(Time::Delta() * FAST_CAMERA_TURN_RATE);
    node.SetRotation(Slerp(node.Rotation(), LookRotation(target - node.Position()), turn));
  });
  // The rig takes over again once the move has arrived at the fast camera's shot.
  _fastMove.OnComplete([this] { _brain->SetEnabled(true); });
}

void TeamCamera::DisableFastCamera() { FastEffectCamera->SetPriority(OFF); }

void TeamCamera::EnableBackwardsCamera() {
  // The fast camera has the same priority as the backwards one, and the outro a lower one that it
  // would cover.
  const bool isBusy = FastEffectCamera->Priority() > OFF || WinningOutroVirtualCamera->Priority() > OFF;
  if (BackwardsCameraEnabled && !isBusy) BackwardsEffectCamera->SetPriority(EFFECT);
}

void TeamCamera::DisableBackwardsCamera() { BackwardsEffectCamera->SetPriority(OFF); }

void PlayerTeamCamera::Describe(Fields<PlayerTeamCamera>& fields) {
  fields.Base<TeamCamera>().Required("TeamSelectionCamera", &PlayerTeamCamera::TeamSelectionCamera);
}

void PlayerTeamCamera::OnCreate() {
  Instance = this;
  TeamCamera::OnCreate();
}

void PlayerTeamCamera::PlayIntro(Ref<Node> target, Action callback) {
  // This camera is in neither framing list, so the LowerFramings call in the base would leave it
  // raised.
  TeamSelectionCamera->SetPriority(OFF);
  TeamCamera::PlayIntro(std::move(target), std::move(callback));
}

void PlayerTeamCamera::SetTeamSelectionCamera(bool on) {
  TeamSelectionCamera->SetPriority(on ? FRAMING : OFF);
  SetVirtualCamera(-1);
}

void EnemyTeamCamera::OnCreate() {
  Instance = this;
  TeamCamera::OnCreate();
}

}  // namespace Zund
