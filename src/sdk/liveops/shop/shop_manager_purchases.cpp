// The shop's purchases, for currency and through the store.

#include "sdk/backend/economy/costs.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/shop/iap_service.h"
#include "sdk/liveops/shop/shop_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

namespace {

// The origin under which goods paid through the store are granted, and the one TakeBuyer fills in
// when nobody is on record.
constexpr const char* STORE_ORIGIN = "PurchaseShopItem";
constexpr const char* MAIN_GAME = GameModeConstants::MAIN_GAME;

// The player's data text that holds the last granted transaction of a product. It is saved together with the
// goods, and a store has at most one pending purchase of each product.
std::string GrantedTransactionKey(const std::string& shopItemId) {
  return "GrantedTransaction_" + shopItemId;
}

// Serves store purchases turned down before a buyer is recorded, so there is no entry in _buyers
// to clear. Fail, in contrast, also raises the event.
void Refuse(const ShopManager::Failed& onFailure, const std::string& error) {
  LogHelper::LogError(error);
  Call(onFailure, error);
}

// The event carries the error text rather than the item's id, and goes out before the buyer's own
// callback.
void Fail(const ShopManager::Failed& onFailure, const std::string& error) {
  LogHelper::LogError(error);
  ShopManager::OnPurchaseFail.Raise(error);
  Call(onFailure, error);
}

std::string MissingItemError(const std::string& shopItemId) {
  return fmt::format("ShopManager :: item {} does not exist", shopItemId);
}

void RecordSpending(const BaseItemModel& goods, const RealMoneyCost& cost, const std::string& origin) {
  PlayerManager::Instance->SetCounter(CountersConstants::REAL_MONEY_SPENT, cost.RealMoneyValue, MAIN_GAME,
                                      true);
  PlayerManager::Instance->SetFlag(FlagsConstants::IS_SPENDER, true, MAIN_GAME);
  AnalyticsManager::TrackIapPurchase(goods, cost, origin);
}

}  // namespace

// The goods are looked up by ItemName, while events, counters and the store use Id. A real-money
// cost is handed to PurchaseIAP and answered later; any other cost, or none, is settled within
// this call.
void ShopManager::PurchaseShopItem(const std::shared_ptr<ShopItemModel>& item, const std::string& origin,
                                   Succeeded onSuccess, Failed onFailure) {
  OnPurchaseStart.Raise(item->Id);
  const auto goods = ItemsManager::Instance->GetItem(item->ItemName);
  if (!goods) return Fail(onFailure, MissingItemError(item->Id));
  if (item->Cost && item->Cost->IsIAP()) return PurchaseIAP(item, origin, onSuccess, onFailure);

  const TransactionResultModel result = ItemTransaction(goods, 1, item->Cost).ApplyTransaction(origin, true);
  if (!result.Error.empty()) {
    return Fail(onFailure, fmt::format("ShopManager :: don't have enough currency for item {}", item->Id));
  }
  // Counted before anyone is told, so that listeners and the buyer already find the purchase in
  // the counter.
  CountPurchase(*item);
  OnPurchaseSuccess.Raise(item->Id, result);
  Call(onSuccess, result);
  // A purchase outlasts a crash, with the stock that its tile has taken off by now.
  PlayerManager::Instance->SaveSoon();
}

void ShopManager::CountPurchase(const ShopItemModel& item) {
  PlayerManager::Instance->SetCounter(Format(CountersConstants::ITEM_PURCHASED, item.Id), 1,
                                      GameModeManager::CurrentGameMode(), true);
}

// Each check returns before the buyer is recorded, so a refusal leaves nothing behind in _buyers.
// The goods are not looked up here but in CompleteIapPurchase.
void ShopManager::PurchaseIAP(const std::shared_ptr<ShopItemModel>& item, const std::string& origin,
                              Succeeded onSuccess, Failed onFailure) {
  LogHelper::LogSdk("Starting puchase. IapId: " + item->Id);
  if (!IapService)
    return Refuse(onFailure, "ShopManager :: Trying to purchase IAP, but no IAPService is set");
  if (!IapService->IsConnected()) {
    return Refuse(onFailure, "ShopManager :: Trying to purchase the item but IAP service is not connected");
  }
  const Platform::StoreVendor vendor = IapService->Vendor();
  if (vendor == Platform::StoreVendor::Other) {
    return Refuse(onFailure, "ShopManager :: Store purchases are not supported on this platform");
  }

  // Must come before the call to the store: the service may refuse within that call, and `failed`
  // then looks for this entry.
  _buyers[item->Id] = {origin, std::move(onSuccess), std::move(onFailure)};
  const auto paid = Guard([this](const StorePurchase& purchase) {
    CompleteIapPurchase(purchase.ProductId, purchase.TransactionId);
  });
  // The id is copied because `item` is a reference that may be gone when the store answers. Taking
  // the buyer removes the entry, so a later answer cannot call the same callbacks again.
  const auto failed =
      Guard([this, id = item->Id](const std::string& reason) { Call(TakeBuyer(id).OnFailure, reason); });
  // The two platforms differ in how many arguments their callbacks get. The purchase comes last in
  // both, and the rest is ignored.
  if (vendor == Platform::StoreVendor::Android) {
    IapService->PurchaseItemOnAndroid(
        item->Id, [paid](auto&, auto&, auto& purchase) { paid(purchase); }, failed);
  } else {
    IapService->PurchaseItemOnIos(item->Id, [paid](auto&, auto& purchase) { paid(purchase); }, failed);
  }
}

// Looks up and removes in one step. Without an entry it returns a buyer with empty callbacks, so
// callers need not tell the two cases apart.
ShopManager::Buyer ShopManager::TakeBuyer(const std::string& shopItemId) {
  auto taken = _buyers.extract(shopItemId);
  return taken ? std::move(taken.mapped()) : Buyer{STORE_ORIGIN, {}, {}};
}

void ShopManager::CompleteIapPurchase(const std::string& shopItemId, const std::string& transactionId) {
  PlayerManager& player = *PlayerManager::Instance;
  // Covers a stop between the save and the confirmation: the goods and this mark are on disk, the
  // store reports the same transaction again, and it is confirmed without a second grant.
  if (player.GetFromPlayerData(GrantedTransactionKey(shopItemId), MAIN_GAME) == transactionId) {
    return SaveAndConfirm(shopItemId);
  }

  // Has to be read before TakeBuyer removes the entry; the stock step below depends on it.
  const bool isAwaited = _buyers.contains(shopItemId);
  const Buyer buyer = TakeBuyer(shopItemId);
  const auto item = GetShopItemModel(shopItemId);
  const auto goods = item ? ItemsManager::Instance->GetItem(item->ItemName) : nullptr;
  // Leaves without confirming, as does a failed grant below, so the purchase stays pending in the
  // store.
  if (!goods) return Fail(buyer.OnFailure, MissingItemError(shopItemId));
  // No cost is passed, since the store has already taken the payment.
  const TransactionResultModel result = ItemTransaction(goods, 1).ApplyTransaction(STORE_ORIGIN, true);
  if (!result.Error.empty()) {
    return Fail(buyer.OnFailure,
                fmt::format("ShopManager :: item {} was not granted: {}", shopItemId, result.Error));
  }

  // Set before SaveAndConfirm so that one save holds both goods and mark. Goods saved without it
  // would be granted again if the store repeated the transaction.
  player.SetPlayerData(GrantedTransactionKey(shopItemId), transactionId, MAIN_GAME);
  CountPurchase(*item);
  if (!isAwaited) TakeStock(*item);
  // The cast gives null for a missing cost or one of another kind, and then no spending is
  // recorded.
  if (const auto* cost = dynamic_cast<const RealMoneyCost*>(item->Cost.get()))
    RecordSpending(*goods, *cost, buyer.Origin);
  SaveAndConfirm(shopItemId);

  OnPurchaseSuccess.Raise(shopItemId, result);
  Call(buyer.OnSuccess, result);
  // The goods were saved before the store heard of it; what the buyer has done since, such as taking the
  // offer off the shelf, is saved too.
  player.SaveSoon();
  AnalyticsManager::TrackCustomProperty(FlagsConstants::IS_SPENDER, "Yes");
}

// After a failed save the purchase stays pending, and so comes again if the goods are lost.
void ShopManager::SaveAndConfirm(const std::string& shopItemId) {
  bool isSaved = true;
  // A failed save is known here through this event, so the listener must be in place before
  // SaveLocalFile. It writes to a local variable and must not outlive this call.
  Subscription watch = Listen(PlayerManager::OnSavePlayerDataFailed, [&] { isSaved = false; });
  PlayerManager::Instance->SaveLocalFile();
  watch.Cancel();
  if (isSaved && IapService) IapService->PurchaseCompleted(shopItemId);
}

std::optional<std::string> ShopManager::GetLocalizedPrice(const std::string& sku) const {
  // No value means no service. A service may still answer with an empty text, as StoreIapService
  // does for an unknown SKU.
  if (!IapService) return std::nullopt;
  return IapService->GetLocalizedPrice(sku);
}

}  // namespace KolbrinSdk
