#pragma once

#include "platform/store/store.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

using Platform::StorePurchase;

// The shop's way to a store. A product's id is that of its shop item. A purchase that is handed to a callback
// or to OnUnclaimedPurchase stays pending until PurchaseCompleted.
class IIapService {
 public:
  using AndroidCallback =
      std::function<void(const std::string& receipt, const std::string& signature, const StorePurchase&)>;
  using IosCallback = std::function<void(const std::string& receipt, const StorePurchase&)>;
  using FailCallback = std::function<void(const std::string& reason)>;

  virtual ~IIapService() = default;

  virtual void Connect(std::function<void(bool connected)> callback) = 0;
  virtual bool IsConnected() const = 0;
  virtual Platform::StoreVendor Vendor() const = 0;

  virtual void PurchaseItemOnAndroid(const std::string& productId, AndroidCallback callback,
                                     FailCallback callbackFail) = 0;
  virtual void PurchaseItemOnIos(const std::string& productId, IosCallback callback,
                                 FailCallback callbackFail) = 0;
  virtual void PurchaseItemOnWeb(const std::string& productId, Action callback, Action callbackFail) = 0;
  virtual void PurchaseCompleted(const std::string& productId) = 0;

  // Empty for an unknown SKU, and while it is not connected.
  virtual std::string GetLocalizedPrice(const std::string& skuId) const = 0;

  // A paid purchase that nobody waits for, such as one from an earlier launch.
  Event<StorePurchase> OnUnclaimedPurchase;
};

}  // namespace KolbrinSdk
