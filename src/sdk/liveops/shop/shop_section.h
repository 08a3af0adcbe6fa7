#pragma once

#include "sdk/liveops/shop/shop_grid_item.h"

namespace KolbrinSdk {

class LayoutGroup;
class ObjectPool;

// A block of a placement: a title, a countdown and a tile for each enabled item of its section.
class ShopSection : public ShopEntryView {
 public:
  static void Describe(Fields<ShopSection>& fields);

  // False when it has nothing to show.
  virtual bool Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool);
  virtual void Refresh();

  const std::string& SectionId() const { return _sectionModel->Id; }

  Ref<Node> ItemsParent;

 protected:
  virtual void InitializeTimer() { ShowCountdown(*_sectionModel); }

  std::shared_ptr<ShopSectionModel> _sectionModel;
  Ref<ObjectPool> _pool;

 private:
  std::vector<Ref<ShopGridItem>> _gridItems;
};

// Grows with its tiles.
class MultipleShopSection : public ShopSection {
 public:
  static void Describe(Fields<MultipleShopSection>& fields);

  bool Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) override;

  Ref<LayoutGroup> SectionLayout;
  Ref<LayoutGroup> OffersLayout;
};

// Stays even when empty. It shows no countdown, and only hides Timer when its time is up.
class FeaturedSection : public ShopSection {
 public:
  bool Initialize(std::shared_ptr<ShopSectionModel> sectionModel, Ref<ObjectPool> pool) override;

 protected:
  void OnEnable() override { StartWaiting(); }
  void OnDisable() override { _waiting.Stop(); }
  void InitializeTimer() override;

 private:
  void StartWaiting();
  Routine WaitForEnd();

  // Positive while the timer runs.
  int64_t _remainingTime = 0;
  RoutineHandle _waiting;
};

}  // namespace KolbrinSdk
