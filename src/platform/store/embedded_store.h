#pragma once

#include "engine/core.h"
#include "platform/store/store.h"

namespace Platform {

class CloudDatabase;

// A store that charges nothing: its payment sheet is the template "store/PurchaseSheet", and its purchases
// are kept in the cloud database. Connecting and paying fail as the Network says.
class EmbeddedStore final : public Store {
 public:
  explicit EmbeddedStore(std::shared_ptr<CloudDatabase> database, StoreVendor vendor = StoreVendor::Android)
      : _database(std::move(database)), _vendor(vendor) {}

  StoreVendor Vendor() const override { return _vendor; }

  void Initialize(std::vector<ProductDefinition> products) override;
  const std::vector<StoreProduct>& Products() const override { return _products; }

  void Purchase(const std::string& productId) override;
  std::optional<StorePurchase> PendingPurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& productId) override;

 private:
  StoreProduct Stock(ProductDefinition definition) const;
  const StoreProduct* FindProduct(const std::string& productId) const;
  std::optional<PurchaseFailure> ReasonToRefuse(const std::string& productId);
  void Pay(const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailure reason);

  std::shared_ptr<CloudDatabase> _database;
  StoreVendor _vendor;
  std::vector<StoreProduct> _products;
  Engine::Ref<Engine::Node> _sheet;
  Engine::Owner _work;
};

}  // namespace Platform
