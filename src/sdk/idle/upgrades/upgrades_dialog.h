#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Label;
class Template;
}  // namespace Engine

namespace KolbrinSdk {

class LayoutGroup;
struct UpgradeModel;

// One upgrade of the list; a tap buys it.
class UpgradeGridItem final : public Component {
 public:
  static void Describe(Fields<UpgradeGridItem>& fields);

  void PopulateUpgradeGridItem(const UpgradeModel& config);
  void OnClick();

 private:
  Ref<Label> UpgradeName;

  std::string _upgradeName;
};

// Lists every upgrade, once loading has ended.
class UpgradesDialog final : public Component {
 public:
  static void Describe(Fields<UpgradesDialog>& fields);

 private:
  void OnEnable() override;
  void PopulateUpgrades();

  Ref<KolbrinSdk::LayoutGroup> LayoutGroup;
  Asset<Template> UpgradeGridItemPrefab;
};

}  // namespace KolbrinSdk
