#include "game/expeditions/camera/expedition_camera_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/shell/main_canvas.h"
#include "platform/storage/preferences.h"

namespace Zund {
namespace {

constexpr std::array POSITION_KEYS = {"IdleCameraPosX", "IdleCameraPosY", "IdleCameraPosZ"};
constexpr float CENTERING_SPEED = 15;
constexpr float PAN_PER_HEIGHT = 0.01f;
constexpr float LEAST_ZOOM_STEP = 0.1f;
constexpr float LEAST_SQUARED_PAN = 1e-10f;
// Beyond so many times its greatest height and range, a saved position is too far out to be worked with.
constexpr float FARTHEST_PLACE = 10;
// Each return to the range closes most of the distance that is left along the line of sight.
constexpr int RETURNS_TO_RANGE = 40;

Vec3 Flattened(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

Vec2 PlaceOf(const Touch& touch) { return touch.Position / Canvas::ScaleFactor(); }

float SpreadOf(const std::vector<Touch>& pair) { return glm::distance(PlaceOf(pair[0]), PlaceOf(pair[1])); }

}  // namespace

REGISTER_TYPE(ExpeditionCameraController);

void ExpeditionCameraController::Limits::Describe(Fields<Limits>& fields) {
  fields.Optional("Origin", &Limits::Origin)
      .Required("MinDistanceFromPlane", &Limits::MinDistanceFromPlane)
      .Required("MaxDistanceFromPlane", &Limits::MaxDistanceFromPlane)
      .Optional("MinMovementDelta", &Limits::MinMovementDelta)
      .Optional("MaxMovementDelta", &Limits::MaxMovementDelta)
      .Optional("BackgroundColor", &Limits::BackgroundColor);
}

void ExpeditionCameraController::Describe(Fields<ExpeditionCameraController>& fields) {
  fields.Optional("TargetCamera", &ExpeditionCameraController::TargetCamera)
      .Optional("SwipeSensibility", &ExpeditionCameraController::SwipeSensibility)
      .Optional("ZoomSensibility", &ExpeditionCameraController::ZoomSensibility)
      .Optional("DragDeadZone", &ExpeditionCameraController::DragDeadZone);
}

void ExpeditionCameraController::Init(const Limits& limits) {
  if (!TargetCamera) TargetCamera = MainCanvas::Instance->UICamera;
  if (!std::exchange(_initialized, true)) {
    _referenceFieldOfView = TargetCamera->FieldOfView;
    FitLens();
    Listen(Screen::OnChanged, &ExpeditionCameraController::FitLens);
  }
  _cameraLimits = limits;
  _cameraForwardXZ = Flattened(CameraNode().Forward());
  _cameraRightXZ = Flattened(CameraNode().Right());
  TargetCamera->BackgroundColor = limits.BackgroundColor;
}

// A taller screen shows more of the island instead of enlarging it, so that overlays keep to their buildings.
void ExpeditionCameraController::FitLens() {
  const float tallness = Screen::Size().y / Canvas::ScaleFactor() / Canvas::REFERENCE_SIZE.y;
  TargetCamera->FieldOfView =
      2 * glm::degrees(std::atan(std::tan(glm::radians(_referenceFieldOfView) / 2) * tallness));
}

Node& ExpeditionCameraController::CameraNode() const { return *TargetCamera->GetNode(); }

float ExpeditionCameraController::DistanceFromPlane() const { return CameraNode().Position().y; }

void ExpeditionCameraController::OnUpdate() {
  if (!_initialized) return;
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.empty()) {
    EndGesture();
    Glide();
  } else if (_movementStarted || IsOverSurface(touches.front())) {
    FollowGesture(touches);
  }
  _lastFrameTouches = touches;
}

void ExpeditionCameraController::OnLateUpdate() {
  if (_centering) Drag(Vec2(0));
}

void ExpeditionCameraController::OnDisable() {
  _isClick = false;
  EndGesture();
  _slideVector = Vec2(0);
  _lastFrameTouches.clear();
}

bool ExpeditionCameraController::IsOverSurface(const Touch& touch) const {
  const std::vector<Ref<Node>> hits = EventSystem::InterfaceHits(touch.Position);
  return !hits.empty() && hits.front() == GetNode();
}

void ExpeditionCameraController::FollowGesture(const std::vector<Touch>& touches) {
  if (!std::exchange(_movementStarted, true)) {
    _isClick = true;
    _initialDragPosition = PlaceOf(touches.front());
  }
  HandlePan(touches);
  HandlePinch(touches);

  // A touch shows its end in a frame of its own, in which it stands still.
  const Touch& first = touches.front();
  if (_lastFrameTouches.empty() || first.IsOver()) return;
  const bool sameFinger = _lastFrameTouches.front().Id == first.Id && !first.FromWheel;
  _slideVector = sameFinger ? PlaceOf(_lastFrameTouches.front()) - PlaceOf(first) : Vec2(0);
  _startSlideVectorMagnitude = glm::length(_slideVector);
}

void ExpeditionCameraController::EndGesture() {
  const bool tapped = _movementStarted && _isClick;
  _isClick = _movementStarted = Dragged = false;
  if (tapped) OnExpeditionSceneClicked.Raise(_lastFrameTouches.front().Position);
}

void ExpeditionCameraController::HandlePan(const std::vector<Touch>& touches) {
  if (touches.size() != 1 || _lastFrameTouches.size() != 1 || touches[0].Phase != TouchPhase::Moved) return;
  if (glm::distance(PlaceOf(touches[0]), _initialDragPosition) <= DragDeadZone) return;
  if (_centering && _centeringIsAwaited) return;
  StopCentering();
  Drag(PlaceOf(_lastFrameTouches[0]) - PlaceOf(touches[0]));
}

void ExpeditionCameraController::HandlePinch(const std::vector<Touch>& touches) {
  if (touches.size() != 2 || _lastFrameTouches.size() != 2) return;
  if (touches[0].IsOver() || touches[1].IsOver()) return;
  const float step = (SpreadOf(touches) - SpreadOf(_lastFrameTouches)) * ZoomSensibility;
  if (step == 0) return;
  _isClick = false;

  const Vec3 from = CameraNode().Position();
  Vec3 to = from + CameraNode().Forward() * step;
  if (to.y > _cameraLimits.MaxDistanceFromPlane) to = AtHeight(to, _cameraLimits.MaxDistanceFromPlane);
  if (to.y < _cameraLimits.MinDistanceFromPlane) to = AtHeight(to, _cameraLimits.MinDistanceFromPlane);
  if (glm::distance(from, to) <= LEAST_ZOOM_STEP) return;
  CameraNode().SetPosition(to);
  Drag(Vec2(0));
}

void ExpeditionCameraController::Glide() {
  if (_slideVector == Vec2(0)) return;
  Drag(_slideVector);
  const float slowing = _startSlideVectorMagnitude * SLIDE_DRAG * Time::Delta();
  _slideVector = Normalized(_slideVector) * std::max(0.0f, glm::length(_slideVector) - slowing);
}

void ExpeditionCameraController::Drag(Vec2 delta) {
  if (glm::dot(delta, delta) >= LEAST_SQUARED_PAN) {
    Dragged = true;
    _isClick = false;
  }
  const float height = DistanceFromPlane();
  const Vec2 range =
      Lerp(_cameraLimits.MaxMovementDelta, _cameraLimits.MinMovementDelta,
           InverseLerp(_cameraLimits.MinDistanceFromPlane, _cameraLimits.MaxDistanceFromPlane, height));
  const Vec3 origin = CameraNode().PointToLocal(_cameraLimits.Origin);

  Vec2 move = delta * (SwipeSensibility * height * PAN_PER_HEIGHT);
  for (const int axis : {0, 1}) {
    const float allowed = std::clamp(move[axis], origin[axis] - range[axis], origin[axis] + range[axis]);
    if (allowed != move[axis]) _slideVector[axis] = 0;
    move[axis] = allowed;
  }
  CameraNode().SetPosition(CameraNode().Position() + _cameraRightXZ * move.x + _cameraForwardXZ * move.y);
}

// The point of that height on the line of sight through `position`.
Vec3 ExpeditionCameraController::AtHeight(Vec3 position, float height) const {
  const Vec3 forward = CameraNode().Forward();
  return position + forward * ((height - position.y) / forward.y);
}

Vec3 ExpeditionCameraController::GetPositionForZoomLevel(float level) const {
  const float range = _cameraLimits.MaxDistanceFromPlane - _cameraLimits.MinDistanceFromPlane;
  return AtHeight(CameraNode().Position(), _cameraLimits.MinDistanceFromPlane + range * (1 - level));
}

void ExpeditionCameraController::SetZoomLevel(float level) {
  CameraNode().SetPosition(GetPositionForZoomLevel(level));
  Drag(Vec2(0));
}

void ExpeditionCameraController::CenterOn(const Ref<Node>& target, bool animate, float duration,
                                          float zoomLevel) {
  _slideVector = Vec2(0);
  const Vec3 zoomed = GetPositionForZoomLevel(zoomLevel);
  if (target->Position().y > zoomed.y) return;
  const Vec3 offset = target->Position() - AtHeight(zoomed, target->Position().y);

  // Whoever waits for the centring that this one replaces hears of this one's end.
  _centering.Kill();
  if (!animate) {
    CameraNode().SetPosition(zoomed + offset);
    return Centered();
  }
  Drag(Vec2(0));
  const float seconds = duration > 0 ? duration : glm::length(offset) / CENTERING_SPEED;
  _centering = Animate(TargetCamera).Move(zoomed + offset, seconds).OnComplete([this] { Centered(); });
}

void ExpeditionCameraController::CenterOnUninterrupted(const Ref<Node>& target) {
  _centeringIsAwaited = true;
  CenterOn(target, true, BY_DISTANCE, 0);
}

void ExpeditionCameraController::StopCentering() {
  _centering.Kill();
  _centeringIsAwaited = false;
}

void ExpeditionCameraController::Centered() {
  _centeringIsAwaited = false;
  Drag(Vec2(0));
  OnCamaraCentered.Raise();
}

void ExpeditionCameraController::SetCenter(bool forceCenter) {
  const Ref<ExpeditionScene> scene = ExpeditionScene::Instance;
  const SiteList& sites = ExpeditionsManager::Instance->GetExpeditionSiteModels();
  if (sites.empty()) {
    if (scene) CenterOn(scene->Anchor(1), false, BY_DISTANCE, 0);
    return;
  }
  const bool isNewHere = !ExpeditionSitesManager::Instance->IsSiteUnlocked(sites.front()->Generator) ||
                         !IsTutorialCompleted(ASSIGN_TUTORIAL);
  // A player who comes from the cloud to another device has no saved position there, and one whose saved
  // position was damaged has none that can be used.
  Vec3 position;
  for (const int axis : {0, 1, 2}) {
    position[axis] =
        Platform::Preferences::GetFloat(POSITION_KEYS[axis], std::numeric_limits<float>::quiet_NaN());
  }
  if (isNewHere || forceCenter || !std::isfinite(position.x + position.y + position.z))
    return CenterOn(scene->Anchor(sites.front()->Position), false, BY_DISTANCE, 0);
  CameraNode().SetPosition(position);
  KeepWithinLimits();
}

// A saved position may lie where play could never take the camera; it then goes to the nearest place that
// play allows, between the lowest and highest height and with the origin within the range of the view.
void ExpeditionCameraController::KeepWithinLimits() {
  const Limits& limits = _cameraLimits;
  Vec3 position = CameraNode().Position();
  const Vec2 range = glm::max(limits.MinMovementDelta, limits.MaxMovementDelta);
  const float far = FARTHEST_PLACE * (limits.MaxDistanceFromPlane + std::max(range.x, range.y));
  for (const int axis : {0, 2}) {
    if (std::abs(position[axis] - limits.Origin[axis]) > far) position[axis] = limits.Origin[axis];
  }
  position.y = std::clamp(position.y, limits.MinDistanceFromPlane, limits.MaxDistanceFromPlane);
  CameraNode().SetPosition(position);
  for (int step = 0; step < RETURNS_TO_RANGE; ++step) Drag(Vec2(0));
}

void ExpeditionCameraController::SaveCameraPos() const {
  if (!TargetCamera) return;
  const Vec3 position = CameraNode().Position();
  for (const int axis : {0, 1, 2}) Platform::Preferences::SetFloat(POSITION_KEYS[axis], position[axis]);
}

}  // namespace Zund
