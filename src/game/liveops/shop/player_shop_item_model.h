#pragma once

#include <string>

namespace Zund {

// How often the player has bought an offer. The shop keeps no such records: its stock is the SDK's
// PlayerShopItemModel.
struct PlayerShopItemModel {
  explicit PlayerShopItemModel(std::string id) : Id(std::move(id)) {}

  std::string Id;
  int Bought = 0;
};

}  // namespace Zund
