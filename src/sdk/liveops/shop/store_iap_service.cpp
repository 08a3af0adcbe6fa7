/*
 * Connects the shop to the platform's store. Connect registers the real-money items of the shop
 * table as products, so the table has to be loaded by then. A purchase records its buyer and
 * starts the store's flow; the store answers through events, which take the buyer out again and
 * call the matching callback. A paid purchase that has no buyer is raised as unclaimed. The store
 * keeps a purchase pending until PurchaseCompleted confirms it.
 */
#include "sdk/liveops/shop/store_iap_service.h"

#include "sdk/backend/economy/costs.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/liveops/shop/shop_manager.h"

namespace KolbrinSdk {

using Platform::ProductKind;
using Platform::PurchaseFailure;

namespace {

// The order must match ProductKind: KindNamed casts an index to the enum, and ProcessPurchase uses
// the enum as an index.
constexpr std::array KIND_NAMES{"Consumable", "NonConsumable", "Subscription"};

// An unknown or empty name falls back to index 0, Consumable; "NonConsumable" gives 1.
ProductKind KindNamed(const std::string& name) {
  return static_cast<ProductKind>(std::max(IndexOf(KIND_NAMES, name), 0));
}

void Refuse(const IIapService::FailCallback& failed, const std::string& reason) {
  LogHelper::LogError("StoreIapService :: " + reason);
  Call(failed, reason);
}

}  // namespace

// The platform's store must already be registered, as its events are used at once. Listening from
// construction on means that no answer to Connect is missed.
StoreIapService::StoreIapService() : _store(Services::Find<Platform::Store>()) {
  Listen(_store->OnInitialized, &StoreIapService::Initialized);
  Listen(_store->OnInitializeFailed, &StoreIapService::InitializeFailed);
  Listen(_store->OnPurchase, &StoreIapService::ProcessPurchase);
  Listen(_store->OnPurchaseFailed, &StoreIapService::PurchaseFailed);
}

// Answers at once when already connected. Otherwise the callback waits for Initialized or
// InitializeFailed.
void StoreIapService::Connect(std::function<void(bool)> callback) {
  if (_isConnected) return Call(callback, true);
  _initializeCallback = std::move(callback);
  _store->Initialize(CollectProducts());
}

std::vector<Platform::ProductDefinition> StoreIapService::CollectProducts() {
  std::vector<Platform::ProductDefinition> products;
  std::set<std::string> skusAdded;
  for (const auto& item : ShopManager::Instance->GetAllShopItems()) {
    const auto* cost = dynamic_cast<const RealMoneyCost*>(item->Cost.get());
    if (!cost) continue;
    LogHelper::LogSdk(fmt::format("Adding IAP {} - Google: {} - iOS: {} of type {}", item->ItemName,
                                  cost->GoogleSKU, cost->IosSKU, cost->ProductType));
    // Of several items with the same Google SKU, the first in table order becomes the product,
    // under its own id.
    if (!skusAdded.insert(cost->GoogleSKU).second) continue;
    // The product's id is the shop item's id, which is how ShopManager finds the item again from a
    // purchase.
    products.push_back({item->Id, KindNamed(cost->ProductType), cost->GoogleSKU, cost->IosSKU,
                        Localization::Get("ShopItemTitle_" + item->Id), cost->RealMoneyValue});
  }
  return products;
}

void StoreIapService::Initialized() {
  LogHelper::LogSdk("OnInitialized PASS");
  _isConnected = true;
  // The member is emptied before the call, so the callback runs once and may itself call Connect.
  Call(std::exchange(_initializeCallback, {}), true);
}

void StoreIapService::InitializeFailed(const std::string& reason) {
  LogHelper::LogSdk("StoreIapService :: OnInitialize Failed, InitializationFailureReason: " + reason);
  Call(std::exchange(_initializeCallback, {}), false);
}

// Searches by the id given in CollectProducts, that is the shop item's, whereas GetLocalizedPrice
// compares the store's own SKU.
const Platform::StoreProduct* StoreIapService::GetProduct(const std::string& productId) const {
  for (const Platform::StoreProduct& product : _store->Products()) {
    if (product.Definition.Id == productId) return &product;
  }
  return nullptr;
}

std::string StoreIapService::GetLocalizedPrice(const std::string& skuId) const {
  for (const Platform::StoreProduct& product : _store->Products()) {
    if (product.StoreSpecificId == skuId) return product.LocalizedPrice;
  }
  return {};
}

// Wraps the platform's callback in the common form that Buyer holds. The two leading texts are
// passed empty.
void StoreIapService::PurchaseItemOnAndroid(const std::string& productId, AndroidCallback callback,
                                            FailCallback callbackFail) {
  BuyProduct(productId,
             {[callback](const StorePurchase& purchase) { callback("", "", purchase); }, callbackFail});
}

void StoreIapService::PurchaseItemOnIos(const std::string& productId, IosCallback callback,
                                        FailCallback callbackFail) {
  BuyProduct(productId,
             {[callback](const StorePurchase& purchase) { callback("", purchase); }, callbackFail});
}

void StoreIapService::PurchaseItemOnWeb(const std::string&, Action, Action) {
  throw std::logic_error("StoreIapService :: purchases on the web are not implemented");
}

void StoreIapService::BuyProduct(const std::string& productId, Buyer buyer) {
  if (!_isConnected) return Refuse(buyer.Failed, "SDK Not Initialized, Initialize before trying a purchase");
  const Platform::StoreProduct* product = GetProduct(productId);
  if (!product || !product->AvailableToPurchase) {
    return Refuse(buyer.Failed,
                  fmt::format("ProductID: '{}' is is not a valid product, or is not available", productId));
  }
  LogHelper::LogSdk(fmt::format("Purchasing product asychronously: '{}'", productId));
  // Recorded after the checks, so a refusal leaves no entry, and before Purchase, so an answer
  // raised within that call finds its buyer.
  _buyers[productId] = std::move(buyer);
  _store->Purchase(productId);
}

StoreIapService::Buyer StoreIapService::TakeBuyer(const std::string& productId) {
  auto taken = _buyers.extract(productId);
  return taken ? std::move(taken.mapped()) : Buyer{};
}

void StoreIapService::ProcessPurchase(const StorePurchase& purchase) {
  // Without a buyer, as when a purchase left pending by an earlier run is reported, the event
  // passes it on instead.
  if (const Buyer buyer = TakeBuyer(purchase.ProductId); buyer.Paid) {
    buyer.Paid(purchase);
  } else {
    OnUnclaimedPurchase.Raise(purchase);
  }
  if (const Platform::StoreProduct* product = GetProduct(purchase.ProductId)) {
    const char* kind = KIND_NAMES.at(static_cast<size_t>(product->Definition.Kind));
    LogHelper::LogSdk(fmt::format("Purchased {} Item {}", kind, purchase.ProductId));
  }
}

void StoreIapService::PurchaseFailed(const std::string& productId, PurchaseFailure reason) {
  // Taken before the duplicate case below, so ProcessPurchase finds no buyer there and raises
  // OnUnclaimedPurchase. The buyer still hears of the failure at the end.
  const Buyer buyer = TakeBuyer(productId);
  // A cancelled purchase is not logged as an error, but its buyer is told all the same.
  if (reason != PurchaseFailure::UserCancelled) {
    const Platform::StoreProduct* product = GetProduct(productId);
    LogHelper::LogError(
        fmt::format("StoreIapService :: OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                    product ? product->StoreSpecificId : productId, NameOf(reason)));
  }
  // An earlier purchase of this product is still pending in the store, so that one is processed
  // now.
  if (reason == PurchaseFailure::DuplicateTransaction) {
    LogHelper::LogSdk("Trying to complete a pending transaction...");
    if (const auto pending = _store->PendingPurchase(productId)) ProcessPurchase(*pending);
  }
  Call(buyer.Failed, std::string(NameOf(reason)));
}

// Call it once the goods are saved, as ShopManager::SaveAndConfirm does: after confirmation the
// purchase is no longer pending and cannot be recovered that way.
void StoreIapService::PurchaseCompleted(const std::string& productId) {
  LogHelper::LogSdk(fmt::format("Confirming peding purchase for product {} ", productId));
  _store->ConfirmPendingPurchase(productId);
}

}  // namespace KolbrinSdk
