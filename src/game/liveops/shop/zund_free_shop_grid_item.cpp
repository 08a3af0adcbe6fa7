#include "game/liveops/shop/zund_free_shop_grid_item.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/progression/rewards/rewards_helper.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/ads/ads_manager.h"

namespace Zund {

namespace {

constexpr const char* PLACEMENT = "Shop";
constexpr const char* PERIOD_TIMER = "AdChestShop";
constexpr const char* USES_COUNTER = "AdChestUses";

int NumberIn(const ShopItemModel& item, const char* key) {
  return Text::ToInt(item.Data.GetOr(key).ToText()).value_or(0);
}

int UsesLeft() {
  return PlayerManager::Instance->GetCounter(USES_COUNTER, GameModeManager::CurrentGameMode());
}

void SetUsesLeft(int uses) {
  PlayerManager::Instance->SetCounter(USES_COUNTER, uses, GameModeManager::CurrentGameMode());
}

}  // namespace

REGISTER_TYPE(ZundFreeShopGridItem);

void ZundFreeShopGridItem::Describe(Fields<ZundFreeShopGridItem>& fields) {
  fields.Base<ZundShopGridItem>()
      .Required("NameOnTimer", &ZundFreeShopGridItem::NameOnTimer)
      .Required("TimerBar", &ZundFreeShopGridItem::TimerBar)
      .Required("AdContainer", &ZundFreeShopGridItem::AdContainer)
      .Action("WatchAd", &ZundFreeShopGridItem::WatchAd);
}

void ZundFreeShopGridItem::InitializeShopGridItem(Item itemModel) {
  _adUses = NumberIn(*itemModel, AD_USES_KEY);
  _adTimerDuration = NumberIn(*itemModel, AD_TIMER_DURATION_KEY);
  ZundShopGridItem::InitializeShopGridItem(std::move(itemModel));
  if (IsActiveInHierarchy()) HandleAdTimer();
}

void ZundFreeShopGridItem::OnEnable() {
  if (_shopItemModel) HandleAdTimer();
}

void ZundFreeShopGridItem::InitializeTimer() {
  ZundShopGridItem::InitializeTimer();
  NameOnTimer->SetText(Title());
}

void ZundFreeShopGridItem::OnUpdate() {
  if (!_shopItemModel || !_shopItemModel->Timer || !TimerBar->IsActiveInHierarchy()) return;
  const ShopTimer& timer = *_shopItemModel->Timer;
  TimerBar->SetValue(1 - static_cast<float>(timer.GetRemainingTime()) / static_cast<float>(timer.Duration));
}

void ZundFreeShopGridItem::HandleAdTimer() {
  PlayerManager& player = *PlayerManager::Instance;
  const std::string& mode = GameModeManager::CurrentGameMode();
  int64_t elapsed = TimeHelper::GetTimeElapsedSinceEvent(player.GetTimer(PERIOD_TIMER, mode));
  if (elapsed >= _adTimerDuration) {
    player.SetTimer(PERIOD_TIMER, TimeHelper::GetTimeInServer(), mode);
    SetUsesLeft(_adUses);
    elapsed = 0;
  }

  AdContainer->SetActive(IsSoldOut() && UsesLeft() > 0);
  _nextPeriod.Stop();
  if (IsSoldOut() && _adTimerDuration > 0 && IsActiveInHierarchy()) {
    _nextPeriod = Start(WaitForNextPeriod(_adTimerDuration - elapsed));
  }
}

Routine ZundFreeShopGridItem::WaitForNextPeriod(int64_t seconds) {
  co_await Seconds(static_cast<double>(seconds));
  InitializeShopGridItem(_shopItemModel);
}

void ZundFreeShopGridItem::WatchAd() {
  if (RewardsHelper::RewardActive() || _waitingForVideo) return;
  _waitingForVideo = Listen(AdsManager::OnRewardedVideoClosed,
                            [this, item = _shopItemModel](bool completed) { AdWatched(item, completed); });
  AdsManager::Instance->ShowRewardedVideo(PLACEMENT);
}

void ZundFreeShopGridItem::AdWatched(const Item& item, bool completed) {
  _waitingForVideo.Cancel();
  if (!completed) return;
  SetUsesLeft(UsesLeft() - 1);
  Call(SuccessfulPurchase, item, ItemTransaction(item->ItemName, 1).ApplyTransaction(AnalyticsOrigin, true));
}

void ZundFreeShopGridItem::OnSuccessfulPurchase(const Item& model, const TransactionResultModel& result) {
  HandleAdTimer();
  ZundShopGridItem::OnSuccessfulPurchase(model, result);
}

}  // namespace Zund
