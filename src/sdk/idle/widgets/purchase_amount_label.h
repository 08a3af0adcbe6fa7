#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Has the label of its node name the quantity that GeneratorDialog's widgets buy.
class PurchaseAmountLabel : public Component {
 public:
  void UpdateLabel(int amount);

 protected:
  void OnEnable() override;

 private:
  void OnCreate() override { UpdateLabel(1); }
};

}  // namespace KolbrinSdk
