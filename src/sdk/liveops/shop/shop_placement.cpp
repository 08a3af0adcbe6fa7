/*
 * Fills an area of the interface with the enabled sections of its placement, using pooled objects.
 * Populate subscribes to the shop's refresh event and then asks for an update, whose event
 * triggers the first Refresh; later refreshes take the same path. The dialog adds its own pool and
 * a layout pass.
 */
#include "sdk/liveops/shop/shop_placement.h"

#include "sdk/core/layout/layout_group.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/liveops/shop/shop_manager.h"
#include "sdk/liveops/shop/shop_section.h"

namespace KolbrinSdk {

REGISTER_TYPE(ShopPlacement);
REGISTER_TYPE(ShopDialog);

void ShopPlacement::Describe(Fields<ShopPlacement>& fields) {
  fields.Required("Placement", &ShopPlacement::Placement)
      .Required("SectionParent", &ShopPlacement::SectionParent);
}

void ShopPlacement::Populate(Ref<ObjectPool> pool) {
  if (_following) return;
  // Listening and setting _pool both precede UpdateEnabledShop, because the event it raises runs
  // Refresh, which needs the pool.
  _following = Listen(ShopManager::OnShopRefreshed, &ShopPlacement::Refresh);
  _pool = std::move(pool);
  ShopManager::Instance->UpdateEnabledShop();
}

void ShopPlacement::Refresh() {
  _pool->PoolAll(_sections);
  for (const auto& model : ShopManager::Instance->GetShopSectionModelsForPlacement(Placement)) {
    if (ShopManager::Instance->GetAllShopItemsForSection(model->Id).empty()) continue;
    const Ref<ShopSection> section = _pool->Take<ShopSection>(model->PrefabName, SectionParent);
    section->GetNode()->SetAnchoredPosition(Vec2(0));
    // A section that reports nothing to show goes straight back, since it is not in _sections for
    // the next Refresh to return.
    if (section->Initialize(model, _pool)) {
      _sections.push_back(section);
    } else {
      _pool->PoolObject(section);
    }
  }
}

void ShopDialog::Describe(Fields<ShopDialog>& fields) {
  fields.Base<ShopPlacement>().Optional("Pool", &ShopDialog::Pool).Required("Layout", &ShopDialog::Layout);
}

void ShopDialog::Populate() {
  if (Pool) Populate(Pool);
}

void ShopDialog::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, [this] { Populate(); });
  // Nobody populates a panel that merely comes back from beneath another.
  if (_pool) Populate(_pool);
}

// The layout is rebuilt last, when the new sections are in place.
void ShopDialog::Refresh() {
  ShopPlacement::Refresh();
  Layout->Rebuild();
}

}  // namespace KolbrinSdk
