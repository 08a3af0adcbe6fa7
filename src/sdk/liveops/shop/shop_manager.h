#pragma once

#include "sdk/backend/economy/transaction.h"
#include "sdk/core/loading/loadable.h"
#include "sdk/liveops/shop/shop_model.h"

namespace KolbrinSdk {

class IIapService;

// Owns the shop: its table, the part of it whose prerequisites pass now (the enabled shop), the player's
// stock of limited items, and purchases. It refreshes by itself whenever a timer's period ends.
class ShopManager : public LoadableSingleton<ShopManager> {
 public:
  using Stock = std::shared_ptr<PlayerShopItemModel>;
  using Succeeded = std::function<void(const TransactionResultModel& result)>;
  using Failed = std::function<void(const std::string& error)>;

  // The first two carry the shop item's id. A failure in the store reaches only the buyer's callback.
  static inline Event<std::string> OnPurchaseStart;
  static inline Event<std::string, TransactionResultModel> OnPurchaseSuccess;
  static inline Event<std::string> OnPurchaseFail;
  static inline Event<> OnShopRefreshed;

  // Succeeds whether the store connects or not.
  void StartLoading() override;

  // The enabled shop, in table order

  // Tests the prerequisites and the timers again, and raises OnShopRefreshed.
  virtual void UpdateEnabledShop();
  virtual ShopSections GetShopSectionModelsForPlacement(const std::string& placement) const;
  virtual ShopItems GetAllShopItemsForSection(const std::string& sectionId) const;
  bool IsItemEnabled(const ShopItemModel& item) const;

  // The whole table; null for an unknown id
  virtual const ShopItems& GetAllShopItems() const { return _shopModel.ShopItems; }
  virtual std::shared_ptr<ShopItemModel> GetShopItemModel(const std::string& itemId) const;
  virtual std::shared_ptr<ShopSectionModel> GetShopItemSection(const std::string& sectionId) const;

  // Stock. An item has no record until a tile adds one, and loses it when its period ends.
  virtual Stock GetPlayerShopItemModel(const std::string& itemId) const;
  virtual Stock AddPlayerShopItemModel(const std::string& itemId, int amount);
  // A limited item without a record is given a full one. Null for an unlimited item.
  Stock StockOf(const ShopItemModel& item);
  // Nothing for an unlimited item.
  void TakeStock(const ShopItemModel& item);
  // Takes one unit off.
  virtual void UpdatePlayerShopItemModel(const std::string& itemId);
  virtual void RemovePlayerShopItem(const Stock& record);
  virtual void RemovePlayerShopItem(const std::string& itemId);
  // Null, with nothing changed, when there is no record.
  virtual Stock ResetPlayerShopItem(const std::string& itemId, int amount);

  // Purchases. They neither test nor take stock. Guard the callbacks: the store answers later.
  virtual void PurchaseShopItem(const std::shared_ptr<ShopItemModel>& item, const std::string& origin,
                                Succeeded onSuccess = {}, Failed onFailure = {});
  virtual void PurchaseIAP(const std::shared_ptr<ShopItemModel>& item, const std::string& origin,
                           Succeeded onSuccess, Failed onFailure);
  // Grants what the store has reported, unless that transaction was granted before, and confirms it once the
  // goods are on disk. When its buyer is gone, as after a restart, it takes the stock in their stead.
  virtual void CompleteIapPurchase(const std::string& shopItemId, const std::string& transactionId);
  // Nothing without a store service.
  virtual std::optional<std::string> GetLocalizedPrice(const std::string& sku) const;
  virtual void RestorePurchases() {}

  // The installer's, unless one is set before loading. May be null.
  std::shared_ptr<IIapService> IapService;

 protected:
  void OnEnable() override;
  virtual void GameModeChanged() { LoadTable(); }
  virtual void InitializeModels();
  virtual void UpdateTimers();

 private:
  // Who asked for a store purchase that is still under way.
  struct Buyer {
    std::string Origin;
    Succeeded OnSuccess;
    Failed OnFailure;
  };

  void LoadTable();
  void RestockSection(const std::string& sectionId);
  void PersistStock() const;
  static void CountPurchase(const ShopItemModel& item);
  Buyer TakeBuyer(const std::string& shopItemId);
  void SaveAndConfirm(const std::string& shopItemId);

  ShopModel _shopModel;
  ShopModel _enabledShop;
  std::vector<Stock> _playerShopItemModels;
  // By shop item.
  std::map<std::string, Buyer> _buyers;
  RoutineHandle _timerTask;
};

}  // namespace KolbrinSdk
