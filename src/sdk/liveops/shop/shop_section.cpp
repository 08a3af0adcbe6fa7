/*
 * Fills a section with a tile for each enabled item and tells its placement whether there is
 * anything to show. Initialize stores the model and the pool, sets the title and the timer, then
 * has Refresh swap the old tiles for new ones. The variants add a layout pass, or replace the
 * countdown with a single wait for the end of the period.
 */
#include "sdk/liveops/shop/shop_section.h"

#include "engine/ui/label.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/liveops/shop/shop_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ShopSection);
REGISTER_TYPE(MultipleShopSection);
REGISTER_TYPE(FeaturedSection);

void ShopSection::Describe(Fields<ShopSection>& fields) {
  fields.Base<ShopEntryView>().Required("ItemsParent", &ShopSection::ItemsParent);
}

// The model and the pool are stored first: SectionId, InitializeTimer and Refresh all read them.
bool ShopSection::Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) {
  _sectionModel = std::move(sectionModel);
  _pool = std::move(pool);
  if (TitleLabel) TitleLabel->SetText(Localization::Get("ShopSection_Title_" + SectionId()));
  InitializeTimer();
  Refresh();
  return !_gridItems.empty();
}

void ShopSection::Refresh() {
  _pool->PoolAll(_gridItems);
  for (const auto& item : ShopManager::Instance->GetAllShopItemsForSection(SectionId())) {
    const Ref<ShopGridItem> tile = _pool->Take<ShopGridItem>(item->PrefabName, ItemsParent);
    _gridItems.push_back(tile);
    tile->GetNode()->SetAnchoredPosition(Vec2(0));
    tile->InitializeShopGridItem(item);
  }
}

void MultipleShopSection::Describe(Fields<MultipleShopSection>& fields) {
  fields.Base<ShopSection>()
      .Required("SectionLayout", &MultipleShopSection::SectionLayout)
      .Required("OffersLayout", &MultipleShopSection::OffersLayout);
}

// The layouts are rebuilt after the base class has placed the tiles, and not at all when there are
// none.
bool MultipleShopSection::Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) {
  if (!ShopSection::Initialize(std::move(sectionModel), std::move(pool))) return false;
  OffersLayout->Rebuild();
  SectionLayout->Rebuild();
  return true;
}

// The base class's answer is dropped on purpose: true keeps the section even without tiles.
bool FeaturedSection::Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) {
  ShopSection::Initialize(std::move(sectionModel), std::move(pool));
  return true;
}

void FeaturedSection::InitializeTimer() {
  _remainingTime = _sectionModel->Timer ? _sectionModel->Timer->GetRemainingTime() : 0;
  StartWaiting();
}

// Stopping first keeps a reused section from having two waits at once. If it is inactive when
// initialized, nothing starts here, and OnEnable calls this again later.
void FeaturedSection::StartWaiting() {
  _waiting.Stop();
  if (_remainingTime > 0 && IsActiveInHierarchy()) _waiting = Start(WaitForEnd());
}

Routine FeaturedSection::WaitForEnd() {
  co_await Seconds(static_cast<double>(_remainingTime));
  // Cleared so that enabling the section again does not start another wait for a period that has
  // ended.
  _remainingTime = 0;
  EndedTimer();
}

}  // namespace KolbrinSdk
