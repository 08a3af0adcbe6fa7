/*
 * Runs the shop's free offer, which can be had again for a rewarded video once it is sold out. The
 * videos left and the start of the current period are kept in PlayerManager per game mode, not in
 * the tile. HandleAdTimer renews them when the period is over and switches the ad button; it runs
 * after the tile is filled, enabled or bought from. A completed video spends one use and is then
 * announced as a purchase.
 */
#include "game/liveops/shop/zund_free_shop_grid_item.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/shell/help/tooltip_controller.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/ads/ads_manager.h"

namespace Zund {

namespace {

constexpr const char* PLACEMENT = "Shop";
constexpr const char* PERIOD_TIMER = "AdChestShop";
constexpr const char* USES_COUNTER = "AdChestUses";
constexpr float NO_ADS_TOOLTIP_WIDTH = 520;
constexpr float NO_ADS_TOOLTIP_SECONDS = 4;
constexpr Vec2 NO_ADS_TOOLTIP_OFFSET{0, 70};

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
      .Optional("NoAds", &ZundFreeShopGridItem::NoAds)
      .Action("WatchAd", &ZundFreeShopGridItem::WatchAd)
      .Action("ExplainNoAds", &ZundFreeShopGridItem::ExplainNoAds);
}

void ZundFreeShopGridItem::InitializeShopGridItem(Item itemModel) {
  // Both numbers are read before the model is moved into the base call, and HandleAdTimer needs
  // them.
  _adUses = NumberIn(*itemModel, AD_USES_KEY);
  _adTimerDuration = NumberIn(*itemModel, AD_TIMER_DURATION_KEY);
  ZundShopGridItem::InitializeShopGridItem(std::move(itemModel));
  // A tile that is still inactive leaves this to OnEnable, which in turn skips a tile not yet
  // given its item.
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
  // The bar fills as time passes: with 300 of 1200 seconds left it stands at 0.75.
  TimerBar->SetValue(1 - static_cast<float>(timer.GetRemainingTime()) / static_cast<float>(timer.Duration));
}

void ZundFreeShopGridItem::HandleAdTimer() {
  PlayerManager& player = *PlayerManager::Instance;
  const std::string& mode = GameModeManager::CurrentGameMode();
  int64_t elapsed = TimeHelper::GetTimeElapsedSinceEvent(player.GetTimer(PERIOD_TIMER, mode));
  // Once the period is over, a new one starts now with all uses restored. Resetting elapsed makes
  // the wait below last a full period; with 600 of 3600 seconds gone it would be 3000.
  if (elapsed >= _adTimerDuration) {
    player.SetTimer(PERIOD_TIMER, TimeHelper::GetTimeInServer(), mode);
    SetUsesLeft(_adUses);
    elapsed = 0;
  }

  AdContainer->SetActive(IsSoldOut() && UsesLeft() > 0);
  // Reads the container's own flag, so a hidden parent doesn't turn NoAds on by mistake.
  if (NoAds) NoAds->SetActive(!AdContainer->IsActiveSelf());
  // Ends the earlier wait, so that repeated calls don't leave several running.
  _nextPeriod.Stop();
  // Without the test for a positive duration, a period of 0 would refill the tile over and over
  // with waits of no length.
  if (IsSoldOut() && _adTimerDuration > 0 && IsActiveInHierarchy()) {
    _nextPeriod = Start(WaitForNextPeriod(_adTimerDuration - elapsed));
  }
}

Routine ZundFreeShopGridItem::WaitForNextPeriod(int64_t seconds) {
  co_await Seconds(static_cast<double>(seconds));
  // Filling the tile with the same item leads back to HandleAdTimer, which opens the next period.
  InitializeShopGridItem(_shopItemModel);
}

void ZundFreeShopGridItem::WatchAd() {
  // The pending listener doubles as a guard against asking for a second video while one is open.
  if (RewardsHelper::RewardActive() || _waitingForVideo) return;
  // Listens before the video is requested, and captures the item so the reward is for the offer
  // the player chose, even if the tile is refilled meanwhile.
  _waitingForVideo = Listen(AdsManager::OnRewardedVideoClosed,
                            [this, item = _shopItemModel](bool completed) { AdWatched(item, completed); });
  AdsManager::Instance->ShowRewardedVideo(PLACEMENT);
}

void ZundFreeShopGridItem::ExplainNoAds() {
  if (!_shopItemModel || !_shopItemModel->Timer || !NoAds) return;
  const int64_t left = std::max<int64_t>(0, _shopItemModel->Timer->GetRemainingTime());
  TooltipController::Instance->ShowTooltip(
      Localization::Format("shop_free_no_ads", FormatHelper::FormatTimer(left, "Ad")), NoAds,
      NO_ADS_TOOLTIP_OFFSET, true, NO_ADS_TOOLTIP_WIDTH, NO_ADS_TOOLTIP_SECONDS);
}

void ZundFreeShopGridItem::AdWatched(const Item& item, bool completed) {
  // Dropped whether or not the video was completed, so that WatchAd can be used again.
  _waitingForVideo.Cancel();
  if (!completed) return;
  // The use is spent before the purchase is announced, so whoever reads the counter in response
  // sees the new number.
  SetUsesLeft(UsesLeft() - 1);
  Call(SuccessfulPurchase, item, ItemTransaction(item->ItemName, 1).ApplyTransaction(AnalyticsOrigin, true));
}

void ZundFreeShopGridItem::OnSuccessfulPurchase(const Item& model, const TransactionResultModel& result) {
  // A purchase can sell the offer out, so the ad button is worked out anew.
  HandleAdTimer();
  ZundShopGridItem::OnSuccessfulPurchase(model, result);
}

}  // namespace Zund
