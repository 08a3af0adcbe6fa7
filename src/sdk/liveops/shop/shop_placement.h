#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class LayoutGroup;
class ObjectPool;
class ShopSection;

// An area of the interface that shows the enabled sections of one placement. From Populate until it is
// disabled, it rebuilds them at every refresh of the shop.
class ShopPlacement : public Component {
 public:
  static void Describe(Fields<ShopPlacement>& fields);

  // Sections and tiles come from `pool`. Nothing while it is populated.
  virtual void Populate(Ref<ObjectPool> pool);

  std::string Placement;
  Ref<Node> SectionParent;

 protected:
  void OnDisable() override { _following.Cancel(); }
  virtual void Refresh();

  Ref<ObjectPool> _pool;

 private:
  std::vector<Ref<ShopSection>> _sections;
  Subscription _following;
};

// The shop screen.
class ShopDialog : public ShopPlacement {
 public:
  static void Describe(Fields<ShopDialog>& fields);

  using ShopPlacement::Populate;
  // From its own Pool, if it has one.
  void Populate();

  Ref<ObjectPool> Pool;
  Ref<LayoutGroup> Layout;

 protected:
  void OnEnable() override;
  void Refresh() override;
};

}  // namespace KolbrinSdk
