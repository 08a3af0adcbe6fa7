#pragma once

#include "game/game.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {
struct ShopEntryModel;
}

namespace Zund {

// Says more about a section or an offer.
class ShopInfoDialog final : public Component {
 public:
  // The entry of their Data that holds the text's key.
  static constexpr const char* INFO_KEY = "info";

  static void Describe(Fields<ShopInfoDialog>& fields);

  // Nothing for one that has no such text.
  static void ShowFor(const ShopEntryModel& entry);

  void Populate(const std::string& key);
  void Close();

 private:
  Ref<Label> Description;
};

}  // namespace Zund
