/*
 * Fills a layout with one widget for each listed generator when everything has loaded, and steps
 * through the purchase quantities. The quantity goes out through a static event, so the dialog
 * holds no list of its widgets.
 */
#include "sdk/idle/widgets/generator_dialog.h"

#include "engine/assets/template.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/widgets/generator_grid_item.h"

namespace KolbrinSdk {

REGISTER_TYPE(GeneratorDialog);

void GeneratorDialog::Describe(Fields<GeneratorDialog>& fields) {
  fields.Optional("GeneratorsTag", &GeneratorDialog::GeneratorsTag)
      .Optional("LayoutGroup", &GeneratorDialog::LayoutGroup)
      .Optional("GeneratorGridItemPrefab", &GeneratorDialog::GeneratorGridItemPrefab)
      .Action("ChangePurchaseAmount", &GeneratorDialog::ChangePurchaseAmount);
}

void GeneratorDialog::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &GeneratorDialog::PopulateGenerators);
}

void GeneratorDialog::PopulateGenerators() {
  if (!LayoutGroup || !GeneratorGridItemPrefab) return;
  for (const auto& generator : GeneratorManager::Instance->GetGenerators()) {
    // An empty GeneratorsTag turns the filter off.
    if (!GeneratorsTag.empty() && generator->Tag != GeneratorsTag) continue;
    const Ref<Node> item = GeneratorGridItemPrefab->Instantiate(LayoutGroup->GetNode());
    item->Get<GeneratorGridItem>()->PopulateGeneratorGridItem(generator);
  }
  // One rebuild after the loop covers all the new items.
  LayoutGroup->Rebuild();
}

void GeneratorDialog::ChangePurchaseAmount() {
  static constexpr std::array AMOUNTS = {1, 10, 20, 50, 100, NEXT_RANK, MAX_RANK, MAX_POSSIBLE};
  // The index wraps over 8 entries: 0 becomes 1, so the first press gives 10, and 7 becomes (7 +
  // 1) % 8 = 0, which gives 1 again.
  _purchaseAmountIndex = (_purchaseAmountIndex + 1) % AMOUNTS.size();
  OnPurchaseQuantityChanged.Raise(AMOUNTS[_purchaseAmountIndex]);
}

}  // namespace KolbrinSdk
