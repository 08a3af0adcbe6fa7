#pragma once

#include "sdk/liveops/shop/shop_section.h"

namespace KolbrinSdk {

class ScrollableAreaHandler;

// Marks one page of a carousel. All its references may be unset.
class ShopDotButton : public Component {
 public:
  static void Describe(Fields<ShopDotButton>& fields);

  virtual void DoScroll();
  virtual void SetActiveDot() { ShowAs(true); }
  virtual void SetInactiveDot() { ShowAs(false); }

  Ref<ScrollableAreaHandler> ScrollableArea;
  int AreaIndex = 0;
  Ref<Node> ActiveDot;
  Ref<Node> InactiveDot;

 private:
  void ShowAs(bool active);
};

// Shows its tiles one at a time, as pages that go round.
class CarouselShopSection : public ShopSection {
 public:
  static void Describe(Fields<CarouselShopSection>& fields);

  bool Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) override;

  // Its buttons, and a swipe over its pages. Each puts off the next automatic step.
  void ScrollNext() { ScrollByHand(1); }
  void ScrollPrevious() { ScrollByHand(-1); }

  void DoScrollNext() { Step(1); }
  void DoScrollPrevious() { Step(-1); }

  bool AutoScroll = true;
  float AutoScrollSecondsStill = 0;
  float AutoScrollSecondsToResume = 0;
  std::string DotNavigationButtonTemplateName;
  Ref<LayoutGroup> DotNavigationButtonLayout;
  // Its children are the pages.
  Ref<ScrollableAreaHandler> ScrollableArea;

 protected:
  void OnEnable() override;
  void OnDisable() override { _autoScroll.Stop(); }
  virtual void RefreshDotButtonNavigation();
  virtual void UpdateDotButtons();

 private:
  int PageCount() const;
  void Step(int pages);
  void ScrollByHand(int pages);
  void ResumeAutoScroll(float delay);
  Routine KeepScrolling(float delay);
  Routine Rest(float seconds);

  int _currentIndex = 0;
  std::vector<Ref<ShopDotButton>> _shopDotButtons;
  RoutineHandle _autoScroll;
};

}  // namespace KolbrinSdk
