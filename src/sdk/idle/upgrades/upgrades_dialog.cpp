/*
 * Builds a list of upgrades from a template once everything has loaded, and passes taps on to the
 * upgrades manager. Each item holds just the name of its upgrade, and the manager looks that up
 * again when it is tapped.
 */
#include "sdk/idle/upgrades/upgrades_dialog.h"

#include "engine/assets/template.h"
#include "engine/ui/label.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/idle/upgrades/upgrades_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(UpgradeGridItem);
REGISTER_TYPE(UpgradesDialog);

void UpgradeGridItem::Describe(Fields<UpgradeGridItem>& fields) {
  fields.Required("UpgradeName", &UpgradeGridItem::UpgradeName).Action("OnClick", &UpgradeGridItem::OnClick);
}

void UpgradeGridItem::PopulateUpgradeGridItem(const UpgradeModel& config) {
  // The text shown is also the key for BuyUpgrade, so it has to stay the exact name from the
  // table.
  _upgradeName = config.UpgradeName;
  UpgradeName->SetText(_upgradeName);
}

void UpgradeGridItem::OnClick() { UpgradesManager::Instance->BuyUpgrade(_upgradeName); }

void UpgradesDialog::Describe(Fields<UpgradesDialog>& fields) {
  fields.Optional("LayoutGroup", &UpgradesDialog::LayoutGroup)
      .Optional("UpgradeGridItemPrefab", &UpgradesDialog::UpgradeGridItemPrefab);
}

void UpgradesDialog::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &UpgradesDialog::PopulateUpgrades);
}

void UpgradesDialog::PopulateUpgrades() {
  // Both fields are optional in the scene file; without either one the dialog lists nothing.
  if (!LayoutGroup || !UpgradeGridItemPrefab) return;
  // The manager drops null entries while loading, so each pointer can be dereferenced. The
  // template must carry an UpgradeGridItem.
  for (const auto& upgrade : UpgradesManager::Instance->GetAllUpgrades()) {
    UpgradeGridItemPrefab->Instantiate(LayoutGroup->GetNode())
        ->Get<UpgradeGridItem>()
        ->PopulateUpgradeGridItem(*upgrade);
  }
  // Once after the loop, when all the items are in place.
  LayoutGroup->Rebuild();
}

}  // namespace KolbrinSdk
