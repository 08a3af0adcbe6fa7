#pragma once

#include "sdk/liveops/shop/shop_manager.h"
#include "sdk/liveops/shop/store_iap_service.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {

// For tests of the shop's rules. The catalogue holds "key", and "gems": a bundle of 100 hard currency.
class ShopTest : public BackendTest {
 protected:
  ShopTest() {
    SetTable("items",
             R"([{"ItemName": "key", "IsStackable": true}, {"$type": "BundleItemModel", "ItemName": "gems",
        "Items": [{"$type": "DropableCurrencyModel", "CurrencyKey": "hard", "Amount": 100}]}])");
  }

  // Both are the elements of a JSON list.
  void SetShop(std::string_view sections, std::string_view items) {
    SetTable("shop", fmt::format(R"({{"ShopSections": [{}], "ShopItems": [{}]}})", sections, items));
  }

  void OpenShop() {
    LoadTexts();
    Services::Bind<IIapService>(std::make_shared<StoreIapService>());
    Load<ShopManager>();
  }

  ShopManager& Shop() { return *ShopManager::Instance; }

  // Notes its end in Outcomes: "<id> ok", or "<id> <error>".
  void Buy(const std::string& id) {
    Shop().PurchaseShopItem(
        Shop().GetShopItemModel(id), "Test", [=, this](const auto&) { Outcomes.push_back(id + " ok"); },
        [=, this](const std::string& error) { Outcomes.push_back(id + " " + error); });
  }

  std::vector<std::string> Outcomes;
};

}  // namespace KolbrinSdk
