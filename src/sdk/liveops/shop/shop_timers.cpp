/*
 * Measures the restocking periods of shop entries and keeps their start in the player's data.
 * UpdateTimer loads the stored state, and once no time is left it ends the period and starts the
 * next through two virtual steps. The daytime timer aligns the start to a time of day. The
 * purchase timers listen to successful purchases and run only after a matching one, which a stored
 * flag remembers. InitTimer has to come before anything that stores state, because it sets the id
 * used as the key.
 */
#include "sdk/liveops/shop/shop_timers.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/shop/shop_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Shop", ShopTimer);
REGISTER_TYPE_IN("KolbrinSdk.Shop", DaytimeShopTimer);
REGISTER_TYPE_IN("KolbrinSdk.Shop", PurchaseItemShopTimer);
REGISTER_TYPE_IN("KolbrinSdk.Shop", PurchaseSectionShopTimer);

void ShopTimer::Describe(Fields<ShopTimer>& fields) { fields.Required("Duration", &ShopTimer::Duration); }

void ShopTimer::InitTimer(const std::string& id) {
  _id = id;
  _timer = PlayerManager::Instance->GetTimer(id, GameModeManager::CurrentGameMode());
}

// EndTimer must precede StartTimer: a purchase timer clears its flag in the first, so the second
// starts nothing until the next matching purchase.
bool ShopTimer::UpdateTimer(const std::string& id) {
  InitTimer(id);
  if (GetRemainingTime() > 0) return false;
  EndTimer();
  StartTimer();
  return true;
}

// With a start of 1000 and a Duration of 600, 400 seconds are left at 1200 and 0 at 1600, which
// UpdateTimer already counts as over.
int64_t ShopTimer::GetRemainingTime() const {
  return TimeHelper::GetTimeRemainingUntilEvent(_timer + Duration);
}

// The qualified call bypasses the override, so an inactive purchase timer answers from its stored
// start instead of 0.
int64_t ShopTimer::GetRemainingTime(const std::string& id) {
  InitTimer(id);
  return ShopTimer::GetRemainingTime();
}

void ShopTimer::StartTimer() { StoreStart(TimeHelper::GetTimeInServer()); }

void ShopTimer::StoreStart(int64_t start) {
  _timer = start;
  PlayerManager::Instance->SetTimer(_id, start, GameModeManager::CurrentGameMode());
}

void DaytimeShopTimer::Describe(Fields<DaytimeShopTimer>& fields) {
  fields.Base<ShopTimer>().Required("StartingTime", &DaytimeShopTimer::StartingTime);
}

void DaytimeShopTimer::StartTimer() {
  // A Duration of zero would make the remainder below divide by zero.
  if (Duration <= 0) return ShopTimer::StartTimer();

  const int64_t now = TimeHelper::GetTimeInServer();
  // Today's midnight in UTC plus the time of day of StartingTime.
  const int64_t anchor =
      DateTime::Utc(now).Date().ToUnix() + StartingTime.ToUnix() - StartingTime.Date().ToUnix();
  // With StartingTime 06:00 and a Duration of 28800 (8 hours), at 15:00 the period began at 14:00:
  // 9 hours since the anchor, remainder 1. With 86400, at 03:00 it began at 06:00 the day before.
  StoreStart(now < anchor ? anchor - Duration : now - (now - anchor) % Duration);
}

void PurchaseShopTimer::InitTimer(const std::string& id) {
  ShopTimer::InitTimer(id);
  _activated = PlayerManager::Instance->GetFlag(id, GameModeManager::CurrentGameMode());
  // UpdateTimer comes through here on each call, and a second subscription would handle the same
  // purchase twice.
  if (_suscribed) return;

  _suscribed = std::make_shared<Owner>();
  _suscribed->Listen(ShopManager::OnPurchaseSuccess, [this](const std::string& itemId) { Activate(itemId); });
}

void PurchaseShopTimer::StartTimer() {
  if (_activated) ShopTimer::StartTimer();
}

// The flag is set first because StartTimer does nothing without it. A purchase during a running
// period moves its end: with a Duration of 600, a start of 1000 and a purchase at 1300, it ends at
// 1900.
void PurchaseShopTimer::Activate(const std::string& shopItemId) {
  const auto item = ShopManager::Instance->GetShopItemModel(shopItemId);
  if (!item || !IsSetOffBy(*item)) return;
  SetActivated(true);
  StartTimer();
}

void PurchaseShopTimer::SetActivated(bool activated) {
  _activated = activated;
  PlayerManager::Instance->SetFlag(_id, activated, GameModeManager::CurrentGameMode());
}

void PurchaseItemShopTimer::Describe(Fields<PurchaseItemShopTimer>& fields) {
  fields.Base<ShopTimer>().Required("ItemId", &PurchaseItemShopTimer::ItemId);
}

bool PurchaseItemShopTimer::IsSetOffBy(const ShopItemModel& item) const { return item.Id == ItemId; }

void PurchaseSectionShopTimer::Describe(Fields<PurchaseSectionShopTimer>& fields) {
  fields.Base<ShopTimer>().Required("SectionId", &PurchaseSectionShopTimer::SectionId);
}

bool PurchaseSectionShopTimer::IsSetOffBy(const ShopItemModel& item) const {
  return item.SectionId == SectionId;
}

}  // namespace KolbrinSdk
