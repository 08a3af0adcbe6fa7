#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

// A card of the reveal panel. It shows the raw id and amount; a subclass may localize and format them.
class BaseRevealGridItem : public Component {
 public:
  static void Describe(Fields<BaseRevealGridItem>& fields);

  virtual void Populate(const std::string& id, double value);
  virtual void SetName(const std::string& nameText);
  virtual void SetAmount(const std::string& amountText);

  Ref<Label> Name;
  Ref<Label> Amount;

 protected:
  std::string _id;
  double _value = 0;
};

}  // namespace KolbrinSdk
