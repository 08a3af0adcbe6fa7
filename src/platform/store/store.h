#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace Platform {

// Whose store a device buys from.
enum class StoreVendor { Android, Ios, Other };

enum class ProductKind { Consumable, NonConsumable, Subscription };

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  // The product is owned already, or an earlier purchase of it was never confirmed.
  DuplicateTransaction,
};

const char* NameOf(PurchaseFailure failure);

// A product as the game registers it.
struct ProductDefinition {
  std::string Id;
  ProductKind Kind = ProductKind::Consumable;
  std::string GoogleId;
  std::string AppleId;
  // For a store that has no catalogue of its own.
  std::string Title;
  int PriceInCents = 0;
};

struct StoreProduct {
  ProductDefinition Definition;
  // The one of its two ids that this vendor uses.
  std::string StoreSpecificId;
  std::string LocalizedPrice;
  bool AvailableToPurchase = false;
};

// A paid purchase. Its transaction id is the same each time that it is delivered.
struct StorePurchase {
  std::string ProductId;
  std::string TransactionId;
};

// The in-app purchase store. A paid purchase stays pending until the game confirms it, and is delivered again
// after every initialisation until then. Answers come in a later frame.
class Store {
 public:
  virtual ~Store() = default;

  virtual StoreVendor Vendor() const = 0;

  virtual void Initialize(std::vector<ProductDefinition> products) = 0;
  // Empty until it is initialised.
  virtual const std::vector<StoreProduct>& Products() const = 0;

  virtual void Purchase(const std::string& productId) = 0;
  virtual std::optional<StorePurchase> PendingPurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

  Engine::Event<> OnInitialized;
  // With the reason.
  Engine::Event<std::string> OnInitializeFailed;
  Engine::Event<StorePurchase> OnPurchase;
  // With the product's id.
  Engine::Event<std::string, PurchaseFailure> OnPurchaseFailed;
};

}  // namespace Platform
