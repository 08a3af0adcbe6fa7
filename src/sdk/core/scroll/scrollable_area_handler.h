#pragma once

#include "engine/assets/template.h"
#include "engine/ui/pointer.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// A page of a carousel.
class ScrollableArea final : public Component {
 public:
  // What its LayoutElement prefers.
  Vec2 GetAreaSize() const;
};

// A carousel: slides its own node sideways from one of the pages below it to another. It finds them when it
// starts. It holds still while a finger is down within its parent, the window through which the pages show,
// on a page or between two, so that what the finger landed on stays under it. A sideways swipe over the pages
// is told to whoever listens to OnSwiped as the finger lifts; one that sets out up or down is left to what
// holds the carousel, such as the list of a page.
class ScrollableAreaHandler final : public Component, public DragHandler {
 public:
  enum class ScrollState { systemDisable, idle, scrolling };

  static void Describe(Fields<ScrollableAreaHandler>& fields);

  // For pages that have changed since it started: finds them anew and jumps to one.
  void FindAreas(int areaIndex);
  bool IsScrolling() const { return _currentState == ScrollState::scrolling; }
  bool IsHeld() const;
  // Under a screen of its own drawn over the interface, such as a store's sheet.
  bool IsCovered() const;
  // Ignored during a scroll.
  void ScrollToArea(int areaIndex);
  void SetState(ScrollState state) { _currentState = state; }
  // Makes a page from the template, with the new area's name and width.
  void AddPanel();

  int StartingIndexPosition = 0;
  // From time to the share of the way; a scroll ends when it gives exactly 1, or runs out of keys.
  Curve PositionCurve;
  float AnimationSpeed = 0;
  std::string NewAreaName;
  float NewAreaHorizontalSize = 0;
  Asset<Template> ScrollableAreaPrefab;
  // With the page's index
  WiredEvent<int> OnScrollStart;
  WiredEvent<int> OnScrollComplete;
  // With 1 for a swipe towards the next page, the finger going left, and -1 for one towards the previous. One
  // that ends during a scroll is told once the scroll has arrived. Without a listener the handler takes no
  // drags.
  Event<int> OnSwiped;
  // Reference canvas units that a finger has to travel sideways for a swipe.
  float SwipeDistance = 100;

 private:
  void OnStart() override;
  void OnDisable() override;
  bool TakesDrag(Vec2 direction) const override;
  void OnEndDrag(const PointerEvent& event) override;
  // From the first page; nothing for an index beyond the last.
  std::optional<float> DistanceToArea(int index) const;
  Routine Scroll(float from, float to);
  void Arrive();

  std::vector<Ref<ScrollableArea>> _scrollableAreas;
  int _currentAreaIndex = 0;
  int _targetAreaIndex = 0;
  // A swipe that ended during a scroll.
  int _swipeAfterScroll = 0;
  ScrollState _currentState = ScrollState::systemDisable;
};

}  // namespace KolbrinSdk
