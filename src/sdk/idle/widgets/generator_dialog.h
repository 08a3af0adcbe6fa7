#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Template;
}

namespace KolbrinSdk {

class LayoutGroup;

// Lists a widget for each generator once loading has ended, and cycles the quantity that they buy.
class GeneratorDialog : public Component {
 public:
  // The quantities that are not a number of levels: up to the next rank; as many as the balance covers, but
  // not beyond the next rank; as many as it covers.
  static constexpr int NEXT_RANK = -1;
  static constexpr int MAX_RANK = -2;
  static constexpr int MAX_POSSIBLE = -3;

  static void Describe(Fields<GeneratorDialog>& fields);

  static inline Event<int> OnPurchaseQuantityChanged;

  virtual void PopulateGenerators();
  void ChangePurchaseAmount();

 protected:
  void OnEnable() override;

  // When set, only the generators with this tag are listed.
  std::string GeneratorsTag;
  Ref<KolbrinSdk::LayoutGroup> LayoutGroup;
  Asset<Template> GeneratorGridItemPrefab;

 private:
  size_t _purchaseAmountIndex = 0;
};

}  // namespace KolbrinSdk
