/*
 * Holds the shop table, the part of it enabled now and the player's stock of limited offers.
 * Loading reads table and stock, works out the enabled shop and only then connects to the store.
 * UpdateEnabledShop is the hub: it filters by prerequisites, restocks what had its period end,
 * schedules its own next run and tells listeners. A stock record is made when first asked for,
 * counted down by purchases and removed to restock; each such change is saved.
 */
#include "sdk/liveops/shop/shop_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/liveops/shop/iap_service.h"

namespace KolbrinSdk {

namespace {

constexpr const char* STOCK_KEY = "shop_stock";

template <class List, class Test>
List AllWhere(const List& list, Test test) {
  List found;
  std::ranges::copy_if(list, std::back_inserter(found), test);
  return found;
}

}  // namespace

REGISTER_TYPE(ShopManager);

void ShopManager::OnEnable() {
  ILoadable::OnEnable();
  ListenWhileEnabled(GameModeManager::OnGameModeChanged, &ShopManager::GameModeChanged);
}

void ShopManager::StartLoading() {
  InitializeModels();
  UpdateEnabledShop();

  LogHelper::LogSdk("Starting store connection");
  // A service that was set beforehand is kept. With none at all the shop still loads.
  if (!IapService) IapService = Services::Find<IIapService>();
  if (!IapService) return FinishedLoading(true);

  // Listening starts before Connect, so a purchase reported while connecting is not missed.
  Listen(IapService->OnUnclaimedPurchase, [this](const StorePurchase& purchase) {
    CompleteIapPurchase(purchase.ProductId, purchase.TransactionId);
    UpdateEnabledShop();
  });
  IapService->Connect(Guard([this](bool connected) {
    LogHelper::LogSdk(fmt::format("Store connection: {}", connected));
    // Loading succeeds whether or not the store connected.
    FinishedLoading(true);
  }));
}

void ShopManager::LoadTable() {
  const auto table = ConfigHelper::LoadConfig<ShopModel>(
      LimitedTimeEventsManager::GetConfigurationMapping(ShopModel::TABLE, true));
  // A table that cannot be loaded leaves an empty shop, not the previous one.
  _shopModel = table ? *table : ShopModel{};
}

void ShopManager::InitializeModels() {
  LoadTable();
  _enabledShop = {};

  const auto records = StoredData::Read<std::vector<Stock>>(STOCK_KEY);
  _playerShopItemModels = records ? *records : std::vector<Stock>{};
  // Later code reads each record's id without a null check.
  std::erase(_playerShopItemModels, nullptr);
}

void ShopManager::UpdateEnabledShop() {
  const auto passes = [](const auto& entry) {
    return PrerequisiteHelper::CheckPrerequisites(entry->Prereqs);
  };
  _enabledShop = {};
  // Items first: a section's condition may count them.
  _enabledShop.ShopItems = AllWhere(_shopModel.ShopItems, passes);
  _enabledShop.ShopSections = AllWhere(_shopModel.ShopSections, passes);
  UpdateTimers();
  OnShopRefreshed.Raise();
}

void ShopManager::UpdateTimers() {
  std::optional<int64_t> soonest;
  const auto periodEnded = [&](const ShopEntryModel& entry) {
    if (!entry.Timer) return false;
    const bool ended = entry.Timer->UpdateTimer(entry.Id);
    const int64_t left = entry.Timer->GetRemainingTime();
    // Keeps the shortest time still running: 300 and then 120 leaves 120. Ended periods do not
    // count.
    if (left > 0) soonest = std::min(left, soonest.value_or(left));
    return ended;
  };
  for (const auto& item : _enabledShop.ShopItems) {
    // Removing the record is the restock: the next StockOf makes a new one with the full amount.
    if (periodEnded(*item)) RemovePlayerShopItem(item->Id);
  }
  for (const auto& section : _enabledShop.ShopSections) {
    if (periodEnded(*section)) RestockSection(section->Id);
  }
  if (!soonest) return;

  // Replaces the pending refresh, so that repeated updates do not pile up timers.
  _timerTask.Stop();
  _timerTask = AfterReal(static_cast<double>(*soonest), [this] { UpdateEnabledShop(); });
}

void ShopManager::RestockSection(const std::string& sectionId) {
  // Walks a copy, because RemovePlayerShopItem erases from the list itself.
  for (const Stock& record : std::vector(_playerShopItemModels)) {
    // Looks in the whole table, so items of the section that are not enabled now are restocked
    // too.
    const auto item = GetShopItemModel(record->Id);
    if (item && item->SectionId == sectionId) RemovePlayerShopItem(record);
  }
}

ShopSections ShopManager::GetShopSectionModelsForPlacement(const std::string& placement) const {
  return AllWhere(_enabledShop.ShopSections,
                  [&](const auto& section) { return section->Placement == placement; });
}

ShopItems ShopManager::GetAllShopItemsForSection(const std::string& sectionId) const {
  return AllWhere(_enabledShop.ShopItems, [&](const auto& item) { return item->SectionId == sectionId; });
}

bool ShopManager::IsItemEnabled(const ShopItemModel& item) const {
  // An item whose section is not enabled cannot be bought, even if its own prerequisites pass.
  return WithId(_enabledShop.ShopItems, item.Id) && WithId(_enabledShop.ShopSections, item.SectionId);
}

std::shared_ptr<ShopItemModel> ShopManager::GetShopItemModel(const std::string& itemId) const {
  return WithId(_shopModel.ShopItems, itemId);
}

std::shared_ptr<ShopSectionModel> ShopManager::GetShopItemSection(const std::string& sectionId) const {
  return WithId(_shopModel.ShopSections, sectionId);
}

ShopManager::Stock ShopManager::GetPlayerShopItemModel(const std::string& itemId) const {
  return WithId(_playerShopItemModels, itemId);
}

ShopManager::Stock ShopManager::AddPlayerShopItemModel(const std::string& itemId, int amount) {
  _playerShopItemModels.push_back(std::make_shared<PlayerShopItemModel>(itemId, amount));
  PersistStock();
  return _playerShopItemModels.back();
}

ShopManager::Stock ShopManager::StockOf(const ShopItemModel& item) {
  // An amount of 0 or less in the table means unlimited. An offer of 3 without a record gets one
  // holding 3.
  if (item.Amount <= 0) return nullptr;
  const Stock record = GetPlayerShopItemModel(item.Id);
  return record ? record : AddPlayerShopItemModel(item.Id, item.Amount);
}

void ShopManager::TakeStock(const ShopItemModel& item) {
  // StockOf makes a missing record first, so the update below finds one; unlimited offers are
  // skipped.
  if (StockOf(item)) UpdatePlayerShopItemModel(item.Id);
}

void ShopManager::UpdatePlayerShopItemModel(const std::string& itemId) {
  const Stock record = GetPlayerShopItemModel(itemId);
  if (!record) return LogHelper::LogError(fmt::format("Player has no item {} in player items", itemId));
  // The record is shared with the tiles that hold it, so they see the new amount without another
  // lookup.
  --record->Amount;
  PersistStock();
}

void ShopManager::RemovePlayerShopItem(const Stock& record) {
  RemoveFirst(_playerShopItemModels, record);
  PersistStock();
}

void ShopManager::RemovePlayerShopItem(const std::string& itemId) {
  // An unknown id gives null, which matches no record, so nothing is removed.
  RemovePlayerShopItem(GetPlayerShopItemModel(itemId));
}

ShopManager::Stock ShopManager::ResetPlayerShopItem(const std::string& itemId, int amount) {
  // Resets only a record that exists, and returns null otherwise. The new record is another
  // object, so a pointer to the old one no longer follows the stock.
  if (!RemoveFirst(_playerShopItemModels, GetPlayerShopItemModel(itemId))) return nullptr;
  return AddPlayerShopItemModel(itemId, amount);
}

void ShopManager::PersistStock() const {
  // Writes the whole list each time, under the mode being played.
  PlayerManager::Instance->SetPlayerData(STOCK_KEY, JsonHelper::SerializeObject(_playerShopItemModels, true),
                                         GameModeManager::CurrentGameMode());
}

}  // namespace KolbrinSdk
