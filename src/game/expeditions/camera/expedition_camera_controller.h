#pragma once

#include "engine/input/input.h"
#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Camera;
}

namespace Zund {

// How much a view frames of the overlays around the one that it is about, in the order in which it counts.
using FramingScore = std::array<int, 12>;

// Moves the camera that looks down on the island, which never turns: one finger pans, two zoom. Its node is
// the touch surface. It does nothing until a scene has given it limits.
//
// Touches are measured in the pixels of a screen as wide as the reference canvas, so that a gesture does the
// same on every screen.
class ExpeditionCameraController final : public Singleton<ExpeditionCameraController> {
 public:
  struct Limits {
    static void Describe(Fields<Limits>& fields);

    // The point that must stay in view.
    Vec3 Origin{0};
    // The camera's lowest and highest y.
    float MinDistanceFromPlane = 0;
    float MaxDistanceFromPlane = 0;
    // How far the origin may stray from the middle of the view, at the highest and at the lowest.
    Vec2 MinMovementDelta{0};
    Vec2 MaxMovementDelta{0};
    Color BackgroundColor;
  };

  // A centring that takes as long as its distance asks for.
  static constexpr float BY_DISTANCE = -1;

  static void Describe(Fields<ExpeditionCameraController>& fields);

  // A centring has arrived.
  static inline Event<> OnCamaraCentered;
  // A tap on the island, in screen pixels.
  static inline Event<Vec2> OnExpeditionSceneClicked;

  void Init(const Limits& limits);

  // Centring, at that zoom level, on a view in which the target and as many other sites as fit lie clear of
  // the bars. A pan ends it without OnCamaraCentered.
  void CenterOn(const Ref<Node>& target, bool animate, float duration, float zoomLevel);
  // For those who wait for OnCamaraCentered: pans are ignored until it has arrived.
  void CenterOnUninterrupted(const Ref<Node>& target);
  // The views that are worked out meanwhile also leave so many pixels of the reference canvas, at the top
  // and at the bottom of the room between the bars, clear of the sites, where the target fits in the rest.
  void LeavingRoom(Vec2 room, const std::function<void()>& framing);
  // Goes to the first site while the player is new to the island, and else to the saved position, brought
  // within the limits; with none that can be used, or when forced, to the site that the player's first task
  // is about.
  void SetCenter(bool forceCenter);
  // The same on the return from a run on the target site: the view comes back as the player left it, unless
  // something of the target, its building too, or of a site or the camp that shows between the bars, then
  // lies under a bar, a control in a corner or a task's pointer as they are drawn, or is cut by a side of the
  // screen, and Frame would frame more, with the target clear; the target is then framed as by Frame.
  void SetCenterAfterRun(const Ref<Node>& target);
  // A view at the highest zoom in which the target and as many other sites as fit lie clear of the bars.
  void Frame(const Ref<Node>& target, bool animate, float duration);
  // The camera's place for that view, at that zoom level.
  Vec3 FramedPosition(const Ref<Node>& target, float zoomLevel = 0);
  // The camera's place at that zoom level with the target in the middle of the screen.
  Vec3 CentredPosition(const Ref<Node>& target, float zoomLevel) const;
  // The site that the player's attention belongs to: the first while the island is new to them, else that
  // of the first task in the strip that is about a site of this island.
  std::string SiteInFocus() const;
  void SaveCameraPos() const;
  // What the framing takes as covered, in screen pixels: the top and the bottom beyond the covered edges, and
  // the controls in the lower corners as they are drawn now.
  std::vector<Rect> CoveredAreas() const;

  // Zooming. Level 0 is the highest allowed and 1 the lowest; others lie beyond the limits.
  void SetZoomLevel(float level);
  Vec3 GetPositionForZoomLevel(float level) const;
  float DistanceFromPlane() const;

  // Pans by so many pixels, and in any case brings the camera back within its range.
  void Drag(Vec2 delta);

  // By default the main canvas's.
  Ref<Camera> TargetCamera;
  float SwipeSensibility = 0.02f;
  float ZoomSensibility = 0.02f;
  float DragDeadZone = 20;
  // Pixels of the reference canvas, from the top and the bottom of the safe area, that the bars and the
  // controls of the screen cover.
  Vec2 CoveredEdges{0};
  // The controls in the lower corners of the screen, which cover what they draw while they are shown.
  std::vector<Ref<Node>> CornerControls;
  // The controls below the bars at the top, such as the pointers under the task cards, which the covered
  // edges make room for; a view that the player chose is judged by the bars' own edges and what these draw.
  std::vector<Ref<Node>> TopControls;
  // What is drawn on the island and moves with it, such as the sites' buildings and signs. The wheel zooms
  // over it as over the island itself, since none of it has a zoom or a scroll of its own.
  Ref<Node> IslandOverlays;
  // The same as CoveredEdges for the bars alone, between which an overlay is seen at least in part.
  Vec2 BarEdges{0};
  // The same for the bars that hide the island all across. Between them and BarEdges the island shows between
  // the controls, such as the corner buttons and the income pill over the tab bar or the cards below the task
  // strip's backing, and so does a piece of an overlay there.
  Vec2 OpaqueEdges{0};
  // Pixels of the reference canvas around a building that its overlay takes: left, below, right, above.
  Vec4 SiteRoom{0};
  // The same for what a player taps on it but its coin: the building, the runner and the level-up button.
  Vec4 ControlsRoom{0};
  // The same for its level-up button; a negative extent lies on the far side of the building.
  Vec4 LevelUpRoom{0};
  // The same around the camp's building for what a player taps there: the building and its bubble.
  Vec4 CampRoom{0};
  // The same for a site that can be unlocked, which shows only its card, with the buttons to buy or race it.
  Vec4 UnlockRoom{0};
  // The same for a site that cannot be unlocked yet, which shows only its name.
  Vec4 LockedRoom{0};
  // Pixels of the reference canvas that the framed site keeps from each side of the screen where it can.
  float SideMargin = 0;
  // The camera has been panned since the last release.
  bool Dragged = false;

 private:
  // The share of its starting speed that a glide loses in a second.
  static constexpr float SLIDE_DRAG = 3;

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void FitLens();
  void FollowGesture(const std::vector<Touch>& touches);
  void EndGesture();
  void HandlePan(const std::vector<Touch>& touches);
  void HandlePinch(const std::vector<Touch>& touches);
  void Glide();
  bool IsNewHere() const;
  // SetCenter; true when it has put the camera at the saved position.
  bool PlaceAtStart(bool forceCenter);
  // The whole of the target's overlay and its building, and of every other overlay that shows between the
  // bars, lies clear of the bars and the controls in the corners and at the top as they are drawn, and within
  // the sides of the screen.
  bool ShowsAllClear(const Ref<Node>& target);
  // Where the target and the overlays around it stand on the screen, seen by a camera at `from`, and where
  // shifts put them: with `atRates`, as each of the others moves by more or less than the target does, and
  // else by as much. With `asDrawn`, between the bars' own edges and clear of the controls at the top.
  struct Overlays;
  Overlays OverlaysSeenFrom(const Ref<Node>& target, Vec3 from, bool atRates = false, bool asDrawn = false);
  std::vector<Rect> CoveredCorners() const;
  // The room that the building on the anchor takes around the point where it is seen, in pixels of the
  // reference canvas; none while it shows no model, or some of it lies behind the camera.
  std::optional<Vec4> BuildingRoom(const Ref<Node>& anchor, Vec2 point) const;
  static std::vector<Rect> DrawnRects(const std::vector<Ref<Node>>& controls);
  // The framing of the target, worked out from the view of a camera at `from`. Unless it is the first
  // reckoning, the camera stays there unless a view near it frames more.
  std::optional<Vec3> ReframedPosition(const Ref<Node>& target, Vec3 from, bool isFirst, bool atRates);
  // Whether the target is clear, and how much the view frames of the others, as seen from the camera at
  // `from`.
  std::pair<bool, FramingScore> ScoreFrom(const Ref<Node>& target, Vec3 from);
  // How far the origin may stray from the middle of the view at that height.
  Vec2 RangeAt(float height) const;
  // The camera's moves from `from` along the ground, to the right and forward, that keep it within its
  // limits.
  Rect ReachableMoves(Vec3 from);
  // The nearest place at the same height within the limits.
  Vec3 WithinLimits(Vec3 position);
  // The shifts of the target on the screen, from where it is seen from `from`, that moves within the limits
  // bring about.
  Rect ReachableShifts(const Ref<Node>& target, Vec3 from, Vec2 seenAt);
  void MoveTo(Vec3 destination, bool animate, float duration);
  void StopCentering();
  void Centered();
  bool IsOverSurface(const Touch& touch) const;
  Vec3 AtHeight(Vec3 position, float height) const;
  void KeepWithinLimits();
  Node& CameraNode() const;

  Limits _cameraLimits;
  bool _initialized = false;
  float _referenceFieldOfView = 0;
  Vec3 _cameraRightXZ{0};
  Vec3 _cameraForwardXZ{0};

  std::vector<Touch> _lastFrameTouches;
  bool _movementStarted = false;
  bool _isClick = false;
  Vec2 _initialDragPosition{0};
  // In pixels a frame.
  Vec2 _slideVector{0};
  float _startSlideVectorMagnitude = 0;

  Tween _centering;
  bool _centeringIsAwaited = false;
  Vec2 _roomLeft{0};
  // The reckoning under way takes the island to show nowhere between the cards of the task strip.
  bool _gapsUnseen = false;
};

}  // namespace Zund
