#include "game/expeditions/camera/expedition_camera_controller.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/progression/tasks/task_types.h"
#include "game/shell/main_canvas.h"
#include "platform/storage/preferences.h"
#include "sdk/progression/tasks/tasks_manager.h"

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
// Screen pixels by which a framing may miss an overlay's room between the bars and still count it in.
constexpr float FRAMING_SLACK = 0.5f;
// The first reckoning of a view, and four more, each from where the one before put the camera, which bring
// it within the limits of the camera and may only refine it: sites nearer to the camera or farther from it
// than the target move on the screen by a little more or less than it does, an error that grows with the
// shift, so a refinement that brings a site to the edge of the room between the bars may leave it a pixel or
// two short, which the next ones make up.
constexpr int FRAMING_RECKONINGS = 5;
// Pixels of the reference canvas by which a refinement may move the view along each axis: enough to make up
// what a first reckoning that moved the camera far misjudged of a site much nearer to the camera than the
// target, such as a camp below it, which can be a hundred pixels and more.
constexpr float REFINING_REACH = 400;
// Pixels of the reference canvas by which the target is shifted either way to measure how far each other
// overlay moves with it.
constexpr float RATE_STEP = 100;
// The least and the most that an overlay is taken to move for each pixel that the target moves.
constexpr float SLOWEST_RATE = 0.25f;
constexpr float FASTEST_RATE = 4;

Vec3 Flattened(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

Vec2 PlaceOf(const Touch& touch) { return touch.Position / Canvas::ScaleFactor(); }

float SpreadOf(const std::vector<Touch>& pair) { return glm::distance(PlaceOf(pair[0]), PlaceOf(pair[1])); }

bool IsWithin(Vec2 point, Vec2 low, Vec2 high) {
  return glm::all(glm::greaterThanEqual(point, low)) && glm::all(glm::lessThanEqual(point, high));
}

// Where a shift of the view puts a part of an overlay: within Clear it lies between the bars, unless it is
// also well within one of Cornered, where a control in a corner of the screen covers some of it.
struct PartShifts {
  Rect Clear;
  std::vector<Rect> Cornered;

  bool IsClearAt(Vec2 shift) const {
    return IsWithin(shift, Clear.Min - FRAMING_SLACK, Clear.Max + FRAMING_SLACK) && !IsCorneredAt(shift);
  }
  // Some of it lies under a control in a corner, which is then drawn over it.
  bool IsCorneredAt(Vec2 shift) const {
    return std::ranges::any_of(Cornered, [&](const Rect& corner) {
      return IsWithin(shift, corner.Min + FRAMING_SLACK, corner.Max - FRAMING_SLACK);
    });
  }
};

// Where a shift puts the whole of an overlay, the controls on it that a player taps but its coin, and its
// level-up button; within Seen some of the overlay shows between the bars.
struct OverlayShifts {
  PartShifts Whole;
  PartShifts Controls;
  PartShifts LevelUp;
  Rect Seen;
  // Within Glimpsed some of it shows between the bars or between the controls over them.
  Rect Glimpsed;
  // A site that the player owns, whose controls count first; those of the camp and of a site that can be
  // unlocked, which show no level-up button, count after them.
  bool IsOwnedSite = true;

  // Where the whole of it keeps the margin from the sides of the screen, and that margin in screen pixels.
  Rect Margined;
  float Margin = 0;
  // Of the target, where its building lies clear of what the bars and the controls over the island draw.
  std::optional<PartShifts> Building;

  bool IsSeenAt(Vec2 shift) const { return IsWithin(shift, Seen.Min, Seen.Max); }
  // Some of it shows only between the controls over the bars, as a coin beside a corner button.
  bool IsGlimpsedAt(Vec2 shift) const {
    return !IsSeenAt(shift) && IsWithin(shift, Glimpsed.Min + FRAMING_SLACK, Glimpsed.Max - FRAMING_SLACK);
  }
  bool IsMarginedAt(Vec2 shift) const {
    return Whole.IsClearAt(shift) &&
           IsWithin(shift, Margined.Min - FRAMING_SLACK, Margined.Max + FRAMING_SLACK);
  }
  // It shows between the bars, and all of it across keeps the margin from the sides of the screen.
  bool IsKeptFromTheSidesAt(Vec2 shift) const {
    return IsSeenAt(shift) && shift.x >= Margined.Min.x - FRAMING_SLACK &&
           shift.x <= Margined.Max.x + FRAMING_SLACK;
  }
  // It shows between the bars, but not all of it across: a side of the screen cuts it.
  bool IsCutBySideAt(Vec2 shift) const {
    return IsSeenAt(shift) &&
           (shift.x < Whole.Clear.Min.x - FRAMING_SLACK || shift.x > Whole.Clear.Max.x + FRAMING_SLACK);
  }
};

// The same shifts for an overlay that moves on the screen by `rate` times as much as the target does, along
// each axis.
OverlayShifts AtRate(OverlayShifts overlay, Vec2 rate) {
  const auto scale = [&](Rect& rect) {
    for (const int axis : {0, 1}) {
      // The empty rect of a part that is never clear stays empty.
      if (rect.Min[axis] > rect.Max[axis]) continue;
      rect.Min[axis] /= rate[axis];
      rect.Max[axis] /= rate[axis];
    }
  };
  for (PartShifts* part : {&overlay.Whole, &overlay.Controls, &overlay.LevelUp}) {
    scale(part->Clear);
    for (Rect& corner : part->Cornered) scale(corner);
  }
  scale(overlay.Seen);
  scale(overlay.Glimpsed);
  scale(overlay.Margined);
  overlay.Margin /= rate.x;
  return overlay;
}

// Where the score counts the overlays cut by a side of the screen.
constexpr int CUT_BY_SIDE = 3;

// The pixels that the target's overlay, and every other of a site that the player owns that shows all across
// between the bars, keep from the nearer side of the screen, up to the margin.
int LeastSideRoom(const OverlayShifts& own, const std::vector<OverlayShifts>& others, Vec2 shift) {
  float least = own.Margin;
  const auto keep = [&](const OverlayShifts& overlay) {
    least = std::min({least, shift.x - (overlay.Margined.Min.x - overlay.Margin),
                      overlay.Margined.Max.x + overlay.Margin - shift.x});
  };
  keep(own);
  for (const OverlayShifts& other : others) {
    if (other.IsOwnedSite && other.IsSeenAt(shift) && !other.IsCutBySideAt(shift)) keep(other);
  }
  return static_cast<int>(std::floor(least));
}

// How much a shift frames, in the order in which it counts: the target's building clear up, clear controls of
// owned sites, then those of the others, count up, overlays cut by a side down, clear level-up buttons and
// framed overlays up, controls under a corner control and overlays that show in part down, the room that the
// nearest to a side of the target and the sites that the player owns that show all across keeps from it up
// to the margin up, the target kept from the sides up, the other sites that the player owns kept from the
// sides up, and then overlays that show only between the controls over the bars down.
FramingScore ScoreOf(const OverlayShifts& own, const std::vector<OverlayShifts>& others, Vec2 shift) {
  FramingScore counts{};
  for (const OverlayShifts& other : others) {
    if (other.Controls.IsClearAt(shift)) ++counts[other.IsOwnedSite ? 1 : 2];
    if (other.IsCutBySideAt(shift)) --counts[CUT_BY_SIDE];
    if (other.LevelUp.IsClearAt(shift)) ++counts[4];
    if (other.Whole.IsClearAt(shift)) ++counts[5];
    if (other.Controls.IsCorneredAt(shift)) --counts[6];
    if (!other.Whole.IsClearAt(shift) && other.IsSeenAt(shift)) --counts[7];
  }
  if (!own.Building || own.Building->IsClearAt(shift)) ++counts[0];
  counts[8] = LeastSideRoom(own, others, shift);
  if (own.IsMarginedAt(shift)) ++counts[9];
  for (const OverlayShifts& other : others) {
    if (other.IsOwnedSite && other.IsKeptFromTheSidesAt(shift)) ++counts[10];
    if (other.IsGlimpsedAt(shift)) --counts[11];
  }
  return counts;
}

// Of the shifts that keep the whole target clear, one that also leaves the target's building clear of what
// the bars and the controls over the island draw wins, as the card of a site that is not owned lies below its
// building and the view is for that site; among those, the one that leaves the controls of most of the other
// sites that the player owns clear, as that is what a player taps most, then the one that leaves most of the
// camp and the sites that can be unlocked clear, then the one that leaves fewest overlays cut by a side of
// the screen, then the one with most level-up buttons clear, then the one that frames most of them whole,
// then the one that leaves fewest controls of a site or the camp drawn in part under a control in a corner,
// where a touch may reach either, then the one that leaves fewest of them showing only in part, then the one
// that keeps the nearest to a side of the target and the owned sites that show farthest from it, up to the
// margin, as where they are too wide side by side to keep it, then the one that keeps the target's whole
// overlay the margin from the sides, then the one that keeps most of the other owned sites that show all
// across from the sides by the margin, then the one that leaves fewest overlays showing only between the
// controls over the bars, such as a coin peeking out beside a corner button, and then the one nearest to the
// target's middle. The view that it refines, or that has the target in the middle, is among those weighed. An
// overlay larger than the band is given its middle. Only the shifts that the camera can reach within its
// limits are weighed; where none of them keeps the target clear, the nearest to those that do is taken. Given
// a reach, the shift refines a view: it keeps within the reach, and is none unless it frames more than the
// view does.
Vec2 FramingShift(OverlayShifts own, const std::vector<OverlayShifts>& others, const Rect& reachable,
                  std::optional<float> reach) {
  Rect& range = own.Whole.Clear;
  for (const int axis : {0, 1}) {
    if (range.Min[axis] > range.Max[axis]) {
      range.Min[axis] = range.Max[axis] = (range.Min[axis] + range.Max[axis]) / 2;
    }
    if (range.Max[axis] < reachable.Min[axis]) {
      range.Min[axis] = range.Max[axis] = reachable.Min[axis];
    } else if (range.Min[axis] > reachable.Max[axis]) {
      range.Min[axis] = range.Max[axis] = reachable.Max[axis];
    } else {
      range.Min[axis] = std::max(range.Min[axis], reachable.Min[axis]);
      range.Max[axis] = std::min(range.Max[axis], reachable.Max[axis]);
    }
  }
  const bool wasClear = own.Whole.IsClearAt(Vec2(0));
  if (reach) {
    range.Min = glm::max(range.Min, Vec2(-*reach));
    range.Max = glm::min(range.Max, Vec2(*reach));
    if (glm::any(glm::greaterThan(range.Min, range.Max))) return Vec2(0);
  }
  std::array<std::vector<float>, 2> candidates;
  const auto addEdges = [&](const OverlayShifts& overlay, int axis) {
    std::vector<float> edges = {
        overlay.Seen.Min[axis] - FRAMING_SLACK, overlay.Seen.Max[axis] + FRAMING_SLACK,
        overlay.Glimpsed.Min[axis] - FRAMING_SLACK, overlay.Glimpsed.Max[axis] + FRAMING_SLACK};
    std::vector<const PartShifts*> parts = {&overlay.Whole, &overlay.Controls, &overlay.LevelUp};
    if (overlay.Building) parts.push_back(&*overlay.Building);
    for (const PartShifts* part : parts) {
      edges.insert(edges.end(), {part->Clear.Min[axis], part->Clear.Max[axis]});
      for (const Rect& corner : part->Cornered)
        edges.insert(edges.end(), {corner.Min[axis], corner.Max[axis]});
    }
    edges.insert(edges.end(), {overlay.Margined.Min[axis], overlay.Margined.Max[axis]});
    for (const float edge : edges)
      candidates[axis].push_back(std::clamp(edge, range.Min[axis], range.Max[axis]));
  };
  // Across, also the shift that leaves the target and the owned sites that show all across as far from one
  // side as from the other.
  float leftmost = own.Margined.Min.x - own.Margin;
  float rightmost = own.Margined.Max.x + own.Margin;
  for (const OverlayShifts& other : others) {
    if (!other.IsOwnedSite || !other.IsSeenAt(Vec2(0)) || other.IsCutBySideAt(Vec2(0))) continue;
    leftmost = std::max(leftmost, other.Margined.Min.x - other.Margin);
    rightmost = std::min(rightmost, other.Margined.Max.x + other.Margin);
  }
  candidates[0].push_back(std::clamp((leftmost + rightmost) / 2, range.Min.x, range.Max.x));
  for (const int axis : {0, 1}) {
    candidates[axis].push_back(range.Center()[axis]);
    candidates[axis].push_back(std::clamp(0.0f, range.Min[axis], range.Max[axis]));
    addEdges(own, axis);
    for (const OverlayShifts& other : others) addEdges(other, axis);
    std::ranges::sort(candidates[axis]);
    candidates[axis].erase(std::ranges::unique(candidates[axis]).begin(), candidates[axis].end());
  }
  const auto score = [&](Vec2 shift) { return ScoreOf(own, others, shift); };
  std::optional<Vec2> best;
  FramingScore bestScore{};
  for (const float x : candidates[0]) {
    for (const float y : candidates[1]) {
      const Vec2 shift(x, y);
      if (!own.Whole.IsClearAt(shift)) continue;
      const FramingScore each = score(shift);
      if (!best || each > bestScore ||
          (each == bestScore &&
           glm::distance(shift, range.Center()) < glm::distance(*best, range.Center()))) {
        best = shift;
        bestScore = each;
      }
    }
  }
  // A refinement moves only where that frames more.
  if (reach && wasClear && !(best && bestScore > score(Vec2(0)))) return Vec2(0);
  return best.value_or(range.Center());
}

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
      .Optional("DragDeadZone", &ExpeditionCameraController::DragDeadZone)
      .Optional("CoveredEdges", &ExpeditionCameraController::CoveredEdges)
      .Optional("CornerControls", &ExpeditionCameraController::CornerControls)
      .Optional("TopControls", &ExpeditionCameraController::TopControls)
      .Optional("IslandOverlays", &ExpeditionCameraController::IslandOverlays)
      .Optional("BarEdges", &ExpeditionCameraController::BarEdges)
      .Optional("OpaqueEdges", &ExpeditionCameraController::OpaqueEdges)
      .Optional("SiteRoom", &ExpeditionCameraController::SiteRoom)
      .Optional("ControlsRoom", &ExpeditionCameraController::ControlsRoom)
      .Optional("LevelUpRoom", &ExpeditionCameraController::LevelUpRoom)
      .Optional("CampRoom", &ExpeditionCameraController::CampRoom)
      .Optional("UnlockRoom", &ExpeditionCameraController::UnlockRoom)
      .Optional("LockedRoom", &ExpeditionCameraController::LockedRoom)
      .Optional("SideMargin", &ExpeditionCameraController::SideMargin);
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
  if (hits.empty()) return false;
  if (hits.front() == GetNode()) return true;
  if (!touch.FromWheel || !IslandOverlays) return false;
  for (Ref<Node> node = hits.front(); node; node = node->Parent()) {
    if (node == IslandOverlays) return true;
  }
  return false;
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
  const Vec2 range = RangeAt(height);
  const Vec3 origin = CameraNode().PointToLocal(_cameraLimits.Origin);

  Vec2 move = delta * (SwipeSensibility * height * PAN_PER_HEIGHT);
  for (const int axis : {0, 1}) {
    const float allowed = std::clamp(move[axis], origin[axis] - range[axis], origin[axis] + range[axis]);
    if (allowed != move[axis]) _slideVector[axis] = 0;
    move[axis] = allowed;
  }
  CameraNode().SetPosition(CameraNode().Position() + _cameraRightXZ * move.x + _cameraForwardXZ * move.y);
}

Vec2 ExpeditionCameraController::RangeAt(float height) const {
  return Lerp(_cameraLimits.MaxMovementDelta, _cameraLimits.MinMovementDelta,
              InverseLerp(_cameraLimits.MinDistanceFromPlane, _cameraLimits.MaxDistanceFromPlane, height));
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
  if (target->Position().y > GetPositionForZoomLevel(zoomLevel).y) {
    _slideVector = Vec2(0);
    return;
  }
  const Vec3 destination = FramedPosition(target, zoomLevel);
  const float distance =
      glm::length(Vec2(destination.x - CameraNode().Position().x, destination.z - CameraNode().Position().z));
  MoveTo(destination, animate, duration > 0 ? duration : distance / CENTERING_SPEED);
}

Vec3 ExpeditionCameraController::CentredPosition(const Ref<Node>& target, float zoomLevel) const {
  const Vec3 zoomed = GetPositionForZoomLevel(zoomLevel);
  return zoomed + target->Position() - AtHeight(zoomed, target->Position().y);
}

void ExpeditionCameraController::Frame(const Ref<Node>& target, bool animate, float duration) {
  const Vec3 destination = FramedPosition(target);
  const float distance =
      glm::length(Vec2(destination.x - CameraNode().Position().x, destination.z - CameraNode().Position().z));
  MoveTo(destination, animate, duration > 0 ? duration : distance / CENTERING_SPEED);
}

// Overlays keep their size at any zoom, so the view is worked out on the screen, in shifts of what the camera
// shows when the target is in the middle. Sites nearer to the camera or farther from it than the target move
// on the screen by a little more or less than it does, so the view is worked out again from where the first
// reckoning put it, where the shift is small and so is that error. It is also worked out as a second series
// of reckonings that allow for how fast each site moves, which takes the place of the first only where it
// frames more and leaves no more overlays cut by a side of the screen, as the two may come to rest on
// different views. Both are also worked out as if the island showed nowhere between the cards of the task
// strip, as the bars' edges alone would have it, which takes the place of the others on the same terms: a
// reckoning that shuns a glimpse of a site through the gaps between the cards may come to rest where it
// frames less of what counts before it. The view is one that the camera can hold within its limits, so that
// the player's first drag does not pull it elsewhere.
Vec3 ExpeditionCameraController::FramedPosition(const Ref<Node>& target, float zoomLevel) {
  if (target->Position().y > GetPositionForZoomLevel(zoomLevel).y) return CameraNode().Position();
  const Vec3 centred = CentredPosition(target, zoomLevel);
  const Vec3 before = CameraNode().Position();
  std::optional<std::pair<Vec3, std::pair<bool, FramingScore>>> best;
  for (const auto [atRates, throughGaps] :
       {std::pair(false, true), std::pair(true, true), std::pair(false, false), std::pair(true, false)}) {
    Vec3 framed = centred;
    // Each reckoning is judged by what is seen from where it puts the camera, and the best of them is kept,
    // as one that moves the camera far may misjudge what it frames by more than the next one makes up.
    std::optional<std::pair<Vec3, std::pair<bool, FramingScore>>> bestOfSeries;
    for (int reckoning = 0; reckoning < FRAMING_RECKONINGS; ++reckoning) {
      _gapsUnseen = !throughGaps;
      const std::optional<Vec3> moved = ReframedPosition(target, framed, reckoning == 0, atRates);
      _gapsUnseen = false;
      if (!moved) break;
      framed = *moved;
      const Vec3 held = WithinLimits(framed);
      const std::pair<bool, FramingScore> score = ScoreFrom(target, held);
      if (!bestOfSeries || score >= bestOfSeries->second) bestOfSeries = std::pair(held, score);
    }
    if (!bestOfSeries)
      bestOfSeries = std::pair(WithinLimits(framed), ScoreFrom(target, WithinLimits(framed)));
    if (!best || (bestOfSeries->second > best->second &&
                  bestOfSeries->second.second[CUT_BY_SIDE] >= best->second.second[CUT_BY_SIDE])) {
      best = bestOfSeries;
    }
  }
  CameraNode().SetPosition(before);
  return best->first;
}

struct ExpeditionCameraController::Overlays {
  // Where the target is seen, and where a shift puts its overlay and each of the others.
  Vec2 SeenAt;
  OverlayShifts Own;
  std::vector<OverlayShifts> Others;
};

std::optional<Vec3> ExpeditionCameraController::ReframedPosition(const Ref<Node>& target, Vec3 from,
                                                                 bool isFirst, bool atRates) {
  const Overlays seen = OverlaysSeenFrom(target, from, atRates);
  // The first reckoning, whose error grows with the shift, weighs every shift; the next keep within the
  // limits, and one from a view beyond them searches all that they allow.
  const Rect reachable =
      isFirst ? Rect{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())}
              : ReachableShifts(target, from, seen.SeenAt);
  const bool refine = !isFirst && reachable.Contains(Vec2(0));
  const Vec2 shift =
      FramingShift(seen.Own, seen.Others, reachable,
                   refine ? std::optional(REFINING_REACH * Canvas::ScaleFactor()) : std::nullopt);

  // The camera moves over the ground so that the target is seen where the shift puts it.
  const Ray ray = TargetCamera->ScreenRay(seen.SeenAt + shift);
  if (ray.Direction.y >= 0) return std::nullopt;
  const Vec3 met = ray.At((target->Position().y - ray.Origin.y) / ray.Direction.y);
  return from + target->Position() - met;
}

// The camera's moves along the ground, to the right and forward, that keep it within its limits, as where the
// returns to the range in Drag come to rest.
Rect ExpeditionCameraController::ReachableMoves(Vec3 from) {
  const Vec2 range = RangeAt(from.y);
  const auto originSeenFrom = [&](Vec3 at) {
    CameraNode().SetPosition(at);
    return Vec2(CameraNode().PointToLocal(_cameraLimits.Origin));
  };
  const Vec2 origin = originSeenFrom(from);
  // How far the origin moves in the view for each unit that the camera moves to the right and forward.
  const Vec2 per(origin.x - originSeenFrom(from + _cameraRightXZ).x,
                 origin.y - originSeenFrom(from + _cameraForwardXZ).y);
  Rect moves;
  for (const int axis : {0, 1}) {
    const float low = (origin[axis] - range[axis]) / per[axis];
    const float high = (origin[axis] + range[axis]) / per[axis];
    moves.Min[axis] = std::min(low, high);
    moves.Max[axis] = std::max(low, high);
  }
  CameraNode().SetPosition(from);
  return moves;
}

Vec3 ExpeditionCameraController::WithinLimits(Vec3 position) {
  const Rect moves = ReachableMoves(position);
  const Vec2 move = glm::clamp(Vec2(0), moves.Min, moves.Max);
  return position + _cameraRightXZ * move.x + _cameraForwardXZ * move.y;
}

// Where the target is seen from the camera at the farthest moves within its limits, as shifts from where it
// is seen from `from`. A move forward also shifts it a little across, so the rect is a close estimate.
Rect ExpeditionCameraController::ReachableShifts(const Ref<Node>& target, Vec3 from, Vec2 seenAt) {
  const Rect moves = ReachableMoves(from);
  const auto shiftFrom = [&](Vec3 at) {
    CameraNode().SetPosition(at);
    return Vec2(TargetCamera->WorldToScreen(target->Position())) - seenAt;
  };
  const Vec2 right = shiftFrom(from + _cameraRightXZ * moves.Max.x);
  const Vec2 left = shiftFrom(from + _cameraRightXZ * moves.Min.x);
  const Vec2 forward = shiftFrom(from + _cameraForwardXZ * moves.Max.y);
  const Vec2 back = shiftFrom(from + _cameraForwardXZ * moves.Min.y);
  CameraNode().SetPosition(from);
  return Rect{{std::min(left.x, right.x), std::min(forward.y, back.y)},
              {std::max(left.x, right.x), std::max(forward.y, back.y)}};
}

std::pair<bool, FramingScore> ExpeditionCameraController::ScoreFrom(const Ref<Node>& target, Vec3 from) {
  const Vec3 before = CameraNode().Position();
  CameraNode().SetPosition(from);
  const bool inFront = TargetCamera->WorldToScreen(target->Position()).z > 0;
  const Overlays seen = OverlaysSeenFrom(target, from);
  CameraNode().SetPosition(before);
  return {inFront && seen.Own.Whole.IsClearAt(Vec2(0)), ScoreOf(seen.Own, seen.Others, Vec2(0))};
}

bool ExpeditionCameraController::ShowsAllClear(const Ref<Node>& target) {
  const Vec3 from = CameraNode().Position();
  const bool inFront = TargetCamera->WorldToScreen(target->Position()).z > 0;
  const Overlays seen = OverlaysSeenFrom(target, from, false, true);
  CameraNode().SetPosition(from);
  return inFront && seen.Own.Whole.IsClearAt(Vec2(0)) &&
         (!seen.Own.Building || seen.Own.Building->IsClearAt(Vec2(0))) &&
         std::ranges::none_of(seen.Others, [](const OverlayShifts& other) {
           return other.IsSeenAt(Vec2(0)) && !other.Whole.IsClearAt(Vec2(0));
         });
}

ExpeditionCameraController::Overlays ExpeditionCameraController::OverlaysSeenFrom(const Ref<Node>& target,
                                                                                  Vec3 from, bool atRates,
                                                                                  bool asDrawn) {
  CameraNode().SetPosition(from);
  const float scale = Canvas::ScaleFactor();
  const Rect safe = Screen::SafeArea();
  // The room left to a note, where the target's overlay fits between the bars beside it.
  const bool roomFits =
      safe.Height() - (CoveredEdges.x + CoveredEdges.y + _roomLeft.x + _roomLeft.y) * scale >=
      (SiteRoom.y + SiteRoom.w) * scale;
  const Vec2 covered =
      asDrawn && BarEdges != Vec2(0) ? BarEdges : CoveredEdges + (roomFits ? _roomLeft : Vec2(0));
  const Rect band{{safe.Min.x, safe.Min.y + covered.y * scale}, {safe.Max.x, safe.Max.y - covered.x * scale}};
  std::vector<Rect> corners = CoveredCorners();
  if (asDrawn) std::ranges::copy(DrawnRects(TopControls), std::back_inserter(corners));
  const Rect open{{safe.Min.x, safe.Min.y + BarEdges.y * scale},
                  {safe.Max.x, safe.Max.y - BarEdges.x * scale}};
  // Without edges of their own, the bars hide all that lies beyond their edges. Beside a note, which lies
  // between the task strip and what the view is about, a glimpse between the task cards is not weighed.
  Vec2 opaque = OpaqueEdges == Vec2(0) ? BarEdges : OpaqueEdges;
  if (_gapsUnseen || _roomLeft != Vec2(0)) opaque.x = BarEdges.x;
  const Rect shown{{safe.Min.x, safe.Min.y + opaque.y * scale}, {safe.Max.x, safe.Max.y - opaque.x * scale}};
  // The shifts that take what lies in that room around the point to each place: all within, and any overlap.
  const auto within = [&](const Rect& area, Vec2 point, Vec4 room) {
    return Rect{area.Min - (point - Vec2(room.x, room.y) * scale),
                area.Max - (point + Vec2(room.z, room.w) * scale)};
  };
  const auto overlapping = [&](const Rect& area, Vec2 point, Vec4 room) {
    return Rect{area.Min - (point + Vec2(room.z, room.w) * scale),
                area.Max - (point - Vec2(room.x, room.y) * scale)};
  };
  const auto partAt = [&](Vec2 point, Vec4 room) {
    PartShifts part{within(band, point, room), {}};
    for (const Rect& corner : corners) part.Cornered.push_back(overlapping(corner, point, room));
    return part;
  };
  const Rect margined{{band.Min.x + SideMargin * scale, band.Min.y},
                      {band.Max.x - SideMargin * scale, band.Max.y}};
  const PartShifts never{
      Rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())}, {}};
  // A site that is not owned shows only its card, with no level-up button, and one that cannot be unlocked
  // yet only its name.
  const auto shiftsAt = [&](Vec2 point, bool owned, bool tappable) {
    const Vec4 room = owned ? SiteRoom : (tappable ? UnlockRoom : LockedRoom);
    return OverlayShifts{partAt(point, room),
                         owned ? partAt(point, ControlsRoom) : (tappable ? partAt(point, room) : never),
                         owned ? partAt(point, LevelUpRoom) : never,
                         overlapping(open, point, room),
                         overlapping(shown, point, room),
                         owned,
                         within(margined, point, room),
                         SideMargin * scale};
  };
  // The camp is tapped as a site is, but has no level-up button.
  const auto campAt = [&](Vec2 point) {
    const PartShifts whole = partAt(point, CampRoom);
    return OverlayShifts{whole,
                         whole,
                         never,
                         overlapping(open, point, CampRoom),
                         overlapping(shown, point, CampRoom),
                         false,
                         within(margined, point, CampRoom),
                         SideMargin * scale};
  };

  const Vec2 seenAt = Vec2(TargetCamera->WorldToScreen(target->Position()));
  // The target is taken for a site that the player owns unless it is the site of another overlay.
  bool targetOwned = true;
  bool targetTappable = true;
  // The room that the target's building takes around it, which its overlay may not hold: the card of a site
  // that is not owned lies below its building.
  std::optional<Vec4> targetBuilding;
  std::vector<OverlayShifts> others;
  if (ExpeditionScene::Instance) {
    // The target may be the anchor or what stands on it.
    const auto isTarget = [&](const Ref<Node>& anchor) {
      return anchor && (anchor == target || target->IsInside(anchor));
    };
    // What lies behind the camera cannot be brought into view by a shift.
    const auto pointOf = [&](const Ref<Node>& anchor) -> std::optional<Vec2> {
      if (!anchor || isTarget(anchor)) return std::nullopt;
      const Vec3 seen = TargetCamera->WorldToScreen(anchor->Position());
      return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
    };
    // The camera's places that shift the target by a step either way along each axis.
    const float step = RATE_STEP * scale;
    std::array<std::optional<Vec3>, 4> stepped;
    for (int each = 0; atRates && each < 4; ++each) {
      Vec2 shift(0);
      shift[each / 2] = each % 2 == 0 ? -step : step;
      const Ray ray = TargetCamera->ScreenRay(seenAt + shift);
      if (ray.Direction.y >= 0) continue;
      stepped[each] =
          from + target->Position() - ray.At((target->Position().y - ray.Origin.y) / ray.Direction.y);
    }
    // A site nearer to the camera than the target moves on the screen by more than the target does, and one
    // farther from it by less.
    const auto rateOf = [&](const Ref<Node>& anchor) {
      Vec2 rate(1);
      if (!atRates) return rate;
      for (const int axis : {0, 1}) {
        const std::optional<Vec3> low = stepped[axis * 2];
        const std::optional<Vec3> high = stepped[axis * 2 + 1];
        if (!low || !high) continue;
        CameraNode().SetPosition(*low);
        const Vec3 before = TargetCamera->WorldToScreen(anchor->Position());
        CameraNode().SetPosition(*high);
        const Vec3 after = TargetCamera->WorldToScreen(anchor->Position());
        if (before.z > 0 && after.z > 0) {
          rate[axis] = std::clamp((after[axis] - before[axis]) / (2 * step), SLOWEST_RATE, FASTEST_RATE);
        }
      }
      CameraNode().SetPosition(from);
      return rate;
    };
    const ExpeditionSitesManager& rules = *ExpeditionSitesManager::Instance;
    for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
      const Ref<Node> anchor = ExpeditionScene::Instance->Anchor(site->Position);
      const bool owned = rules.IsSiteUnlocked(site->Generator);
      const bool tappable = owned || rules.IsSiteUnlockable(site->Generator);
      if (isTarget(anchor)) {
        targetOwned = owned;
        targetTappable = tappable;
        targetBuilding = BuildingRoom(anchor, seenAt);
      } else if (const auto point = pointOf(anchor)) {
        others.push_back(AtRate(shiftsAt(*point, owned, tappable), rateOf(anchor)));
      }
    }
    const auto expedition = ExpeditionsManager::Instance->GetCurrentExpedition();
    if (expedition && expedition->CampSitePos >= 0) {
      const Ref<Node> camp = ExpeditionScene::Instance->Anchor(expedition->CampSitePos);
      if (const auto point = pointOf(camp)) {
        others.push_back(AtRate(campAt(*point), rateOf(camp)));
      }
    }
  }
  // The target shows whole only with its building as well, which its overlay may not take in, as the card
  // of a site that is not owned lies below it. The building needs no room around it: it is clear where
  // nothing that the bars and the controls over the island draw lies over it.
  OverlayShifts own = shiftsAt(seenAt, targetOwned, targetTappable);
  if (targetBuilding) {
    PartShifts building{within(open, seenAt, *targetBuilding), {}};
    std::vector<Rect> drawn = CoveredCorners();
    std::ranges::copy(DrawnRects(TopControls), std::back_inserter(drawn));
    for (const Rect& control : drawn)
      building.Cornered.push_back(overlapping(control, seenAt, *targetBuilding));
    own.Building = building;
  }
  return Overlays{seenAt, std::move(own), std::move(others)};
}

std::optional<Vec4> ExpeditionCameraController::BuildingRoom(const Ref<Node>& anchor, Vec2 point) const {
  const Ref<ExpeditionSiteBuilding> building =
      anchor ? anchor->GetInChildren<ExpeditionSiteBuilding>() : nullptr;
  // The building's own model, without the plants and props around it, which stand among the island's.
  const Ref<MeshRenderer> model = building ? building->GetNode()->Get<MeshRenderer>() : nullptr;
  if (!model || !model->IsActiveAndEnabled()) return std::nullopt;
  std::optional<Rect> drawn;
  for (const MeshRenderer::Part& part : model->Parts()) {
    if (!part.Shape || !part.Joint || !part.Joint->IsActiveInHierarchy()) continue;
    const Mat4& placed = part.Joint->LocalToWorld();
    for (const Vertex& vertex : part.Shape->Data().Vertices) {
      const Vec3 seen = TargetCamera->WorldToScreen(Vec3(placed * Vec4(vertex.Position, 1)));
      // Some of it lies behind the camera, where no shift brings it into view.
      if (seen.z <= 0) return std::nullopt;
      const Vec2 at(seen);
      drawn = drawn ? Rect{glm::min(drawn->Min, at), glm::max(drawn->Max, at)} : Rect{at, at};
    }
  }
  if (!drawn) return std::nullopt;
  return Vec4(point.x - drawn->Min.x, point.y - drawn->Min.y, drawn->Max.x - point.x,
              drawn->Max.y - point.y) /
         Canvas::ScaleFactor();
}

std::vector<Rect> ExpeditionCameraController::CoveredCorners() const { return DrawnRects(CornerControls); }

// Each control covers the rect around all that it draws, which is none while it is hidden.
std::vector<Rect> ExpeditionCameraController::DrawnRects(const std::vector<Ref<Node>>& controls) {
  std::vector<Rect> corners;
  for (const Ref<Node>& control : controls) {
    if (!control || !control->IsActiveInHierarchy()) continue;
    std::optional<Rect> covered;
    for (const Ref<Graphic>& graphic : control->GetAllInChildren<Graphic>()) {
      if (!graphic->IsActiveAndEnabled()) continue;
      const Rect drawn = ScreenRectOf(*graphic->GetNode());
      covered = covered ? Rect{glm::min(covered->Min, drawn.Min), glm::max(covered->Max, drawn.Max)} : drawn;
    }
    if (covered) corners.push_back(*covered);
  }
  return corners;
}

std::vector<Rect> ExpeditionCameraController::CoveredAreas() const {
  const float scale = Canvas::ScaleFactor();
  const Rect safe = Screen::SafeArea();
  const Vec2 size = Screen::Size();
  std::vector<Rect> areas = {Rect{Vec2(0), {size.x, safe.Min.y + CoveredEdges.y * scale}},
                             Rect{{0, safe.Max.y - CoveredEdges.x * scale}, size}};
  std::ranges::copy(CoveredCorners(), std::back_inserter(areas));
  return areas;
}

void ExpeditionCameraController::MoveTo(Vec3 destination, bool animate, float duration) {
  _slideVector = Vec2(0);
  // Whoever waits for the centring that this one replaces hears of this one's end.
  _centering.Kill();
  if (!animate) {
    CameraNode().SetPosition(destination);
    return Centered();
  }
  Drag(Vec2(0));
  _centering = Animate(TargetCamera).Move(destination, duration).OnComplete([this] { Centered(); });
}

void ExpeditionCameraController::CenterOnUninterrupted(const Ref<Node>& target) {
  _centeringIsAwaited = true;
  CenterOn(target, true, BY_DISTANCE, 0);
}

void ExpeditionCameraController::LeavingRoom(Vec2 room, const std::function<void()>& framing) {
  const Vec2 before = std::exchange(_roomLeft, room);
  framing();
  _roomLeft = before;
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

void ExpeditionCameraController::SetCenter(bool forceCenter) { PlaceAtStart(forceCenter); }

// A view that the player chose stays unless it hides something of the site just raced, or of another in view;
// one that the game chose frames as it is.
void ExpeditionCameraController::SetCenterAfterRun(const Ref<Node>& target) {
  if (!PlaceAtStart(false) || !target || ShowsAllClear(target)) return;
  // Where the framing would frame no more than the player's view, with the target clear in both, the
  // player's view stays.
  const Vec3 kept = CameraNode().Position();
  if (ScoreFrom(target, kept) < ScoreFrom(target, FramedPosition(target))) Frame(target, false, BY_DISTANCE);
}

bool ExpeditionCameraController::PlaceAtStart(bool forceCenter) {
  const Ref<ExpeditionScene> scene = ExpeditionScene::Instance;
  const SiteList& sites = ExpeditionsManager::Instance->GetExpeditionSiteModels();
  if (sites.empty()) {
    if (scene) CenterOn(scene->Anchor(1), false, BY_DISTANCE, 0);
    return false;
  }
  // A player who comes from the cloud to another device has no saved position there, and one whose saved
  // position was damaged has none that can be used.
  Vec3 position;
  for (const int axis : {0, 1, 2}) {
    position[axis] =
        Platform::Preferences::GetFloat(POSITION_KEYS[axis], std::numeric_limits<float>::quiet_NaN());
  }
  if (IsNewHere() || forceCenter || !std::isfinite(position.x + position.y + position.z)) {
    const std::string focus = SiteInFocus();
    const auto site = FirstWhere(sites, [&](const auto& each) { return each->Generator == focus; });
    Frame(scene->Anchor((site ? site : sites.front())->Position), false, BY_DISTANCE);
    return false;
  }
  CameraNode().SetPosition(position);
  KeepWithinLimits();
  return true;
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

bool ExpeditionCameraController::IsNewHere() const {
  const SiteList& sites = ExpeditionsManager::Instance->GetExpeditionSiteModels();
  return sites.empty() || !ExpeditionSitesManager::Instance->IsSiteUnlocked(sites.front()->Generator) ||
         !IsTutorialCompleted(ASSIGN_TUTORIAL);
}

std::string ExpeditionCameraController::SiteInFocus() const {
  const SiteList& sites = ExpeditionsManager::Instance->GetExpeditionSiteModels();
  if (sites.empty()) return {};
  if (IsNewHere() || !TasksManager::Instance) return sites.front()->Generator;
  // A finished task still points at its site until it is claimed.
  for (const auto& task : TasksManager::Instance->ActiveTasks) {
    const auto aboutSite = std::dynamic_pointer_cast<SiteTaskModel>(task);
    if (aboutSite &&
        FirstWhere(sites, [&](const auto& site) { return site->Generator == aboutSite->Site; })) {
      return aboutSite->Site;
    }
  }
  return sites.front()->Generator;
}

void ExpeditionCameraController::SaveCameraPos() const {
  if (!TargetCamera) return;
  const Vec3 position = CameraNode().Position();
  for (const int axis : {0, 1, 2}) Platform::Preferences::SetFloat(POSITION_KEYS[axis], position[axis]);
}

}  // namespace Zund
