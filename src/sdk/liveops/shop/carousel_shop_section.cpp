/*
 * Runs a shop section as a ring of pages with one dot for each and an optional routine that turns
 * them. Initialize lets the base section go first, then has the scroll area find its pages and
 * rebuilds the dots. Buttons, swipes and the routine all end in Step, which keeps the index, the
 * dots and the scroll area together.
 */
#include "sdk/liveops/shop/carousel_shop_section.h"

#include "sdk/core/layout/layout_group.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/scroll/scrollable_area_handler.h"

namespace KolbrinSdk {

REGISTER_TYPE(ShopDotButton);
REGISTER_TYPE(CarouselShopSection);

void ShopDotButton::Describe(Fields<ShopDotButton>& fields) {
  fields.Optional("ScrollableArea", &ShopDotButton::ScrollableArea)
      .Optional("AreaIndex", &ShopDotButton::AreaIndex)
      .Optional("ActiveDot", &ShopDotButton::ActiveDot)
      .Optional("InactiveDot", &ShopDotButton::InactiveDot)
      .Action("DoScroll", &ShopDotButton::DoScroll);
}

void ShopDotButton::DoScroll() {
  if (ScrollableArea) ScrollableArea->ScrollToArea(AreaIndex);
  SetActiveDot();
}

void ShopDotButton::ShowAs(bool active) {
  if (ActiveDot) ActiveDot->SetActive(active);
  if (InactiveDot) InactiveDot->SetActive(!active);
}

void CarouselShopSection::Describe(Fields<CarouselShopSection>& fields) {
  using Self = CarouselShopSection;
  fields.Base<ShopSection>()
      .Optional("AutoScroll", &Self::AutoScroll)
      .Required("AutoScrollSecondsStill", &Self::AutoScrollSecondsStill)
      .Required("AutoScrollSecondsToResume", &Self::AutoScrollSecondsToResume)
      .Required("DotNavigationButtonTemplateName", &Self::DotNavigationButtonTemplateName)
      .RefersTo("template")
      .Required("DotNavigationButtonLayout", &Self::DotNavigationButtonLayout)
      .Required("ScrollableArea", &Self::ScrollableArea)
      .Action("ScrollNext", &Self::ScrollNext)
      .Action("ScrollPrevious", &Self::ScrollPrevious);
}

bool CarouselShopSection::Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) {
  if (!ShopSection::Initialize(std::move(sectionModel), std::move(pool))) return false;
  // The index outlives a refresh, so the player stays on the same page unless the section now has
  // too few.
  if (_currentIndex >= PageCount()) _currentIndex = 0;
  ScrollableArea->FindAreas(_currentIndex);
  RefreshDotButtonNavigation();
  return true;
}

void CarouselShopSection::OnEnable() {
  ListenWhileEnabled(ScrollableArea->OnSwiped, &CarouselShopSection::ScrollByHand);
  ResumeAutoScroll(AutoScrollSecondsStill);
}

int CarouselShopSection::PageCount() const { return ScrollableArea->GetNode()->ChildCount(); }

void CarouselShopSection::RefreshDotButtonNavigation() {
  // The loop below appends to this list, so it relies on the old dots having left it.
  _pool->PoolAll(_shopDotButtons);
  for (int page = 0; page < PageCount(); ++page) {
    _shopDotButtons.push_back(
        _pool->Take<ShopDotButton>(DotNavigationButtonTemplateName, DotNavigationButtonLayout->GetNode()));
  }
  DotNavigationButtonLayout->Rebuild();
  UpdateDotButtons();
}

void CarouselShopSection::UpdateDotButtons() {
  for (int page = 0; page < Count(_shopDotButtons); ++page) {
    if (page == _currentIndex) {
      _shopDotButtons[page]->SetActiveDot();
    } else {
      _shopDotButtons[page]->SetInactiveDot();
    }
  }
}

// The early return for an empty carousel also keeps the modulo from dividing by zero.
void CarouselShopSection::Step(int pages) {
  // The handler ignores a request during a scroll, and the dots must not run ahead of it.
  if (PageCount() == 0 || ScrollableArea->IsScrolling()) return;
  // Adding the page count keeps the remainder from going negative: with 4 pages, back from 0 is (0
  // - 1 + 4) % 4 = 3, and on from 3 is 8 % 4 = 0.
  _currentIndex = (_currentIndex + pages + PageCount()) % PageCount();
  UpdateDotButtons();
  ScrollableArea->ScrollToArea(_currentIndex);
}

void CarouselShopSection::ScrollByHand(int pages) {
  // The wait restarts even when Step then ignores the request because a scroll is running.
  ResumeAutoScroll(AutoScrollSecondsToResume);
  Step(pages);
}

void CarouselShopSection::ResumeAutoScroll(float delay) {
  // Stopping first leaves at most one routine running, and ends it when AutoScroll has been
  // switched off.
  _autoScroll.Stop();
  if (AutoScroll) _autoScroll = Start(KeepScrolling(delay));
}

// Never from under a finger, which may be about to buy what it is on, nor soon after it lifts, nor from under
// the sheet of a purchase.
Routine CarouselShopSection::KeepScrolling(float delay) {
  co_await Rest(delay);
  while (true) {
    // Goes to Step directly; ScrollNext would restart the very routine that is running here.
    DoScrollNext();
    co_await Rest(AutoScrollSecondsStill);
  }
}

// Starts again whenever a finger is down on the carousel or something covers it.
Routine CarouselShopSection::Rest(float seconds) {
  for (float still = 0; still < seconds; co_await NextFrame()) {
    // Counts unbroken stillness: with 3 seconds asked for, a touch at 2.9 sets the count back to 0
    // and the full 3 must pass again.
    still = ScrollableArea->IsHeld() || ScrollableArea->IsCovered() ? 0 : still + Time::Delta();
  }
}

}  // namespace KolbrinSdk
