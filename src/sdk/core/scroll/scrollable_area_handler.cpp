/*
 * Moves a row of pages by setting the anchored x of their parent node to minus the summed widths
 * of the pages before the target. FindAreas collects the pages and makes the handler idle,
 * ScrollToArea starts the Scroll routine, and Arrive ends a scroll and makes the handler idle
 * again. The state guards this cycle: while it is systemDisable, scrolls are refused and drags are
 * not taken. Swipes do not scroll by themselves; they are raised through OnSwiped, and a listener
 * decides.
 */
#include "sdk/core/scroll/scrollable_area_handler.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(ScrollableArea);
REGISTER_TYPE(ScrollableAreaHandler);

// The preferred size is used rather than the laid-out one. Without a LayoutElement the page counts
// as having no width, and the pages after it are reckoned that much nearer.
Vec2 ScrollableArea::GetAreaSize() const {
  if (const auto element = Get<LayoutElement>())
    return {element->PreferredWidth(), element->PreferredHeight()};
  LogHelper::LogWarning("Unable to get area size. Return a vector 2 with zero magnitude");
  return Vec2(0);
}

void ScrollableAreaHandler::Describe(Fields<ScrollableAreaHandler>& fields) {
  using Self = ScrollableAreaHandler;
  fields.Optional("StartingIndexPosition", &Self::StartingIndexPosition)
      .Optional("PositionCurve", &Self::PositionCurve)
      .Required("AnimationSpeed", &Self::AnimationSpeed)
      .Optional("NewAreaName", &Self::NewAreaName)
      .Optional("NewAreaHorizontalSize", &Self::NewAreaHorizontalSize)
      .Optional("ScrollableAreaPrefab", &Self::ScrollableAreaPrefab)
      .Optional("OnScrollStart", &Self::OnScrollStart)
      .Optional("OnScrollComplete", &Self::OnScrollComplete)
      .Optional("SwipeDistance", &Self::SwipeDistance)
      .Action("ScrollToArea", &Self::ScrollToArea);
}

void ScrollableAreaHandler::OnStart() {
  // Pages found by an earlier FindAreas call are kept, along with the page it jumped to.
  if (_scrollableAreas.empty()) FindAreas(StartingIndexPosition);
}

void ScrollableAreaHandler::FindAreas(int areaIndex) {
  StopAllRoutines();
  _swipeAfterScroll = 0;
  _scrollableAreas = GetNode()->GetAllInChildren<ScrollableArea>();
  // Stays disabled unless everything below succeeds, so a missing curve or a bad index leaves the
  // handler refusing scrolls.
  _currentState = ScrollState::systemDisable;
  if (PositionCurve.Keys.empty()) {
    return LogHelper::LogWarning("Unable to initialize Scrollable area. Empty position animation curve keys");
  }
  const std::optional<float> distance = DistanceToArea(areaIndex);
  if (!distance) return LogHelper::LogWarning("Fail trying to get distance to area");

  // Negative because the row moves left to show later pages: with pages 800 wide, index 2 puts it
  // at -1600.
  GetNode()->SetAnchoredX(-*distance);
  _currentAreaIndex = areaIndex;
  _currentState = ScrollState::idle;
}

void ScrollableAreaHandler::OnDisable() {
  // A scroll cut short is completed on the spot, so the handler does not stay in the scrolling
  // state with no routine to end it.
  if (_currentState != ScrollState::scrolling) return;
  StopAllRoutines();
  _swipeAfterScroll = 0;
  Arrive();
}

namespace {

Ref<Node> RootOf(Ref<Node> node) {
  while (node->Parent()) node = node->Parent();
  return node;
}

// A node counts as within itself.
bool IsWithin(Ref<Node> node, const Ref<Node>& ancestor) {
  for (; node; node = node->Parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

}  // namespace

// Also where no page is under the finger, in the gap between two as they pass, since the next would come
// under it, and from the moment a finger lands, before the frames show it. Not under something drawn in front
// of the window.
bool ScrollableAreaHandler::IsHeld() const {
  const Ref<Node> window = GetNode()->Parent();
  if (!window || !IsActiveAndEnabled()) return false;
  std::vector<Vec2> fingers = Input::Landing();
  for (const Touch& touch : Input::Touches()) {
    // Wheel input and touches that have ended do not hold the carousel.
    if (!touch.FromWheel && !touch.IsOver()) fingers.push_back(touch.Position);
  }
  return std::ranges::any_of(fingers, [&](Vec2 finger) {
    const std::optional<Vec2> point = ScreenToLocal(*window, finger);
    if (!point || !window->LocalRect().Contains(*point)) return false;
    const Ref<Node> hit = EventSystem::TopHit(finger);
    // The finger counts when it hits nothing, something inside the window, or something that
    // contains the window. Anything else lies in front.
    return !hit || IsWithin(hit, window) || IsWithin(window, hit);
  });
}

bool ScrollableAreaHandler::IsCovered() const {
  const Ref<Node> window = GetNode()->Parent();
  if (!window || !IsActiveAndEnabled()) return false;
  const Ref<Node> hit = EventSystem::TopHit(ScreenRectOf(*window).Center());
  // Only the window's centre is tested, and only a hit under a different root counts, so a popup
  // under the same root does not cover it.
  return hit && RootOf(hit) != RootOf(window);
}

bool ScrollableAreaHandler::TakesDrag(Vec2 direction) const {
  // A drag at exactly 45 degrees is not taken.
  return std::abs(direction.x) > std::abs(direction.y) && OnSwiped.HasListeners() &&
         _currentState != ScrollState::systemDisable && Count(_scrollableAreas) > 1;
}

void ScrollableAreaHandler::OnEndDrag(const PointerEvent& event) {
  // Pixels become canvas units: 300 pixels at a scale factor of 2 are 150, enough for a
  // SwipeDistance of 100.
  const Vec2 travel = (event.Position - event.PressPosition) / Canvas::ScaleFactor();
  if (std::abs(travel.x) < SwipeDistance || std::abs(travel.x) <= std::abs(travel.y)) return;
  const int pages = travel.x < 0 ? 1 : -1;
  if (_currentState == ScrollState::scrolling) {
    // A later swipe in the same scroll replaces this one, so at most one is waiting.
    _swipeAfterScroll = pages;
  } else if (_currentState == ScrollState::idle) {
    OnSwiped.Raise(pages);
  }
}

std::optional<float> ScrollableAreaHandler::DistanceToArea(int index) const {
  // A negative index would pass and give 0, which is why ScrollToArea turns it away first.
  if (_scrollableAreas.empty() || index >= Count(_scrollableAreas)) return std::nullopt;
  float distance = 0;
  for (int i = 0; i < index; ++i) {
    // A page that no longer exists adds no width.
    if (_scrollableAreas[i]) distance += _scrollableAreas[i]->GetAreaSize().x;
  }
  return distance;
}

void ScrollableAreaHandler::ScrollToArea(int areaIndex) {
  if (_currentState == ScrollState::systemDisable) {
    return LogHelper::LogWarning("Unable to scroll to area. Scrollable Area Handler with error");
  }
  if (_currentState == ScrollState::scrolling || areaIndex == _currentAreaIndex) return;
  if (areaIndex < 0) return LogHelper::LogWarning("Unable to show area. Invalid area index");

  const std::optional<float> from = DistanceToArea(_currentAreaIndex);
  const std::optional<float> to = DistanceToArea(areaIndex);
  if (!from || !to) {
    return LogHelper::LogWarning(
        fmt::format("Unable to run scroll behaviour. Fail trying to get {} position value",
                    from ? "ending" : "starting"));
  }
  OnScrollStart.Raise(areaIndex);
  _currentState = ScrollState::scrolling;
  _targetAreaIndex = areaIndex;
  // An inactive node goes straight to the target, with both events still raised.
  if (!IsActiveInHierarchy()) return Arrive();
  Start(Scroll(-*from, -*to));
}

// Time advances by the frame time multiplied by AnimationSpeed, so a speed of 2 runs a curve of
// one second in half a second.
Routine ScrollableAreaHandler::Scroll(float from, float to) {
  float time = 0;
  while (true) {
    const float share = PositionCurve.Evaluate(time);
    if (share == 1 || time >= PositionCurve.Duration()) break;
    GetNode()->SetAnchoredX(from + (to - from) * share);
    co_await NextFrame();
    // While held, time stands still but the loop goes on, so the scroll resumes from the same
    // place.
    if (!IsHeld()) time += Time::Delta() * AnimationSpeed;
  }
  Arrive();
}

void ScrollableAreaHandler::Arrive() {
  _currentAreaIndex = _targetAreaIndex;
  // Measured afresh, so the page lands exactly even if the curve ended short of 1 or widths
  // changed on the way.
  GetNode()->SetAnchoredX(-DistanceToArea(_currentAreaIndex).value_or(0));
  // Idle before the events, so that a listener can start the next scroll from them.
  _currentState = ScrollState::idle;
  OnScrollComplete.Raise(_currentAreaIndex);
  // The swipe is cleared before it is raised, so it is told once and a scroll begun by the
  // listener starts without it.
  if (const int pages = std::exchange(_swipeAfterScroll, 0); pages != 0) OnSwiped.Raise(pages);
}

void ScrollableAreaHandler::AddPanel() {
  if (NewAreaName.empty())
    return LogHelper::LogWarning("Unable to create a new panel. Null or empty new panel name");
  if (!ScrollableAreaPrefab) {
    return LogHelper::LogWarning("Unable to create a new panel. Null prefab reference in inspector");
  }
  const Ref<Node> page = ScrollableAreaPrefab->Instantiate(GetNode());
  page->SetName("ScrollableArea - " + NewAreaName);
  // This is the width GetAreaSize reads. The handler's own list of pages is not updated here;
  // FindAreas has to be called for that.
  page->GetOrAdd<LayoutElement>()->SetPreferredWidth(NewAreaHorizontalSize);
}

}  // namespace KolbrinSdk
