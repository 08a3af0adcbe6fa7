/*
 * Puts a platform store that answers later behind the callback interface of IIapService. Each
 * purchase request carries its own callbacks; they wait as a Buyer under the product id until an
 * answer for that product is handled. Connecting has a single callback of its own, kept apart from
 * the buyers.
 */
#pragma once

#include "sdk/liveops/shop/iap_service.h"

namespace KolbrinSdk {

// Sells the shop's real-money items through the platform's Store.
class StoreIapService final : public IIapService, public Owner {
 public:
  StoreIapService();

  void Connect(std::function<void(bool)> callback) override;
  bool IsConnected() const override { return _isConnected; }
  // Asks the store object itself, so it needs _store to be set, but not a finished connection.
  Platform::StoreVendor Vendor() const override { return _store->Vendor(); }

  void PurchaseItemOnAndroid(const std::string& productId, AndroidCallback callback,
                             FailCallback callbackFail) override;
  void PurchaseItemOnIos(const std::string& productId, IosCallback callback,
                         FailCallback callbackFail) override;
  // Not supported: it throws.
  void PurchaseItemOnWeb(const std::string& productId, Action callback, Action callbackFail) override;
  void PurchaseCompleted(const std::string& productId) override;

  std::string GetLocalizedPrice(const std::string& skuId) const override;

 private:
  // Who waits for the store's answer about one product.
  struct Buyer {
    std::function<void(const StorePurchase&)> Paid;
    FailCallback Failed;
  };

  static std::vector<Platform::ProductDefinition> CollectProducts();
  const Platform::StoreProduct* GetProduct(const std::string& productId) const;
  void BuyProduct(const std::string& productId, Buyer buyer);
  // Returns the Buyer by value, so the caller can run its callbacks without depending on the map
  // entry.
  Buyer TakeBuyer(const std::string& productId);

  // The store's answers
  void Initialized();
  void InitializeFailed(const std::string& reason);
  void ProcessPurchase(const StorePurchase& purchase);
  void PurchaseFailed(const std::string& productId, Platform::PurchaseFailure reason);

  std::shared_ptr<Platform::Store> _store;
  bool _isConnected = false;
  std::function<void(bool)> _initializeCallback;
  // Keyed by product id: one product has at most one waiting buyer, while different products can
  // wait side by side.
  std::map<std::string, Buyer> _buyers;
};

}  // namespace KolbrinSdk
