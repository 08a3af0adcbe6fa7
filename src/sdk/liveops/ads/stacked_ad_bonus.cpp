/*
 * Keeps a timed production bonus in two stored values, the number of stacked ads and the start of
 * the oldest span, and derives every other time from them. StackAd raises the count, and the first
 * ad also sets the start, applies the modifier and begins the checks. Each check drops the spans
 * that have passed, tells the subclass and arranges the next check, until the stack is empty.
 * LoadStack must have supplied the limit and the span length first, as both are zero until then.
 */
#include "sdk/liveops/ads/stacked_ad_bonus.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/modifiers/generator_multipliers.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/services/notifications/local_notifications_manager.h"

namespace KolbrinSdk {
namespace {

constexpr const char* EXPIRY_NOTIFICATION = "AdBonusExpires";
constexpr const char* NO_BONUS_NOTIFICATION = "NoAdBonus";

// Count and start are both stored under the current game mode, so each mode has a stack of its
// own.
void SetStacked(int amount) {
  PlayerManager::Instance->SetCounter(CountersConstants::ADS_STACKED, amount,
                                      GameModeManager::CurrentGameMode());
}

void SetStarted(int64_t time) {
  PlayerManager::Instance->SetTimer(TimersConstants::ADS_STARTED, time, GameModeManager::CurrentGameMode());
}

}  // namespace

void StackedAdBonus::OnEnable() {
  ILoadable::OnEnable();
  ListenWhileEnabled(PlayerManager::OnTimeTravelApplied, &StackedAdBonus::TimeTravelApplied);
  ListenWhileEnabled(ResourceGenerationManager::OnProcessOfflineFinished, &StackedAdBonus::OfflineFinished);
  ListenWhileEnabled(IdleUserManager::OnIdleUserSaved, &StackedAdBonus::ScheduleNoAdsNotification);
}

// This only takes the values and queues a reminder; it neither applies the modifier nor starts the
// checks.
void StackedAdBonus::LoadStack(int maxAdsStacked, int adBonusDuration) {
  _maxAdsStacked = maxAdsStacked;
  _adBonusDuration = adBonusDuration;
  if (GetAmountStackedAds() > 0) {
    ScheduleExpiryNotification();
  } else {
    ScheduleNoAdsNotification();
  }
}

int StackedAdBonus::GetAmountStackedAds() const {
  return PlayerManager::Instance->GetCounter(CountersConstants::ADS_STACKED,
                                             GameModeManager::CurrentGameMode());
}

int64_t StackedAdBonus::GetAdsStarted() const {
  return PlayerManager::Instance->GetTimer(TimersConstants::ADS_STARTED, GameModeManager::CurrentGameMode());
}

int StackedAdBonus::GetTotalBonusDuration() const {
  // Multiplied as double, so the product itself cannot overflow an int.
  return TruncateToInt(static_cast<double>(_adBonusDuration) * GetAmountStackedAds());
}

int64_t StackedAdBonus::GetBonusExpirationTime() const {
  const int64_t started = GetAdsStarted();
  // Emptying the stack leaves the start in place. The total is then 0 and this returns the old
  // start, which makes the remaining time negative.
  return started > 0 ? started + GetTotalBonusDuration() : 0;
}

int64_t StackedAdBonus::GetBonusTimeRemaining() const {
  const int64_t expiration = GetBonusExpirationTime();
  return expiration == 0 ? 0 : expiration - TimeHelper::GetTimeInServer();
}

bool StackedAdBonus::IsAdBonusActive() const {
  return GetTotalBonusDuration() > 0 && GetBonusTimeRemaining() > 0;
}

void StackedAdBonus::AddAdBonusModifier() {
  const auto modifier = std::make_shared<AllGeneratorBonusMultiplier>();
  modifier->Group = ModifierTags::AD_BONUS;
  modifier->Tag = ModifierTags::AD_BONUS;
  modifier->Multiplier = GetAdBonusMultiplier();
  GameplayModifiersManager::Instance->ApplyGameplayModifier(modifier);
}

void StackedAdBonus::RemoveAdBonusModifier() {
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::AD_BONUS);
}

bool StackedAdBonus::StackAd() {
  if (!CanWatchMoreAds()) {
    LogHelper::LogWarning("Player is trying to watch ads, but he can't watch any more");
    return false;
  }
  const int stacked = GetAmountStackedAds();
  // Only the first ad starts the clock. A later one leaves the oldest span's end where it was, so
  // the check already pending still falls at the right moment.
  if (stacked <= 0) {
    SetStarted(TimeHelper::GetTimeInServer());
    AddAdBonusModifier();
    ScheduleCheck(int64_t{_adBonusDuration} + 1);
  }
  SetStacked(stacked + 1);
  // Must follow SetStacked, since the time comes from the count: with spans of 100 seconds, a
  // second ad stacked 30 seconds in gives 170.
  ScheduleExpiryNotification();
  return true;
}

void StackedAdBonus::CheckIfShouldUnstack() {
  // Also keeps the divisions below from dividing by zero before LoadStack has run.
  if (_adBonusDuration <= 0) return;
  const int stacked = GetAmountStackedAds();
  if (stacked <= 0) return;
  const int64_t remaining = GetBonusTimeRemaining();
  // At exactly 0 the last ad is kept, and the check arranged below clears it a second later. No
  // check follows an emptied stack; the next StackAd starts them again.
  if (remaining < 0) {
    SetStacked(0);
    RemoveAdBonusModifier();
    return AdUnstacked();
  }
  // Whole spans still ahead; the one now running is the extra 1 taken off below. With 3 ads of 100
  // seconds begun at 1000, at 1150 there are 150 seconds left, so 1 has not begun and 3 - 1 - 1 =
  // 1 has passed.
  const int64_t notBegun = remaining / _adBonusDuration;
  if (const int64_t passed = stacked - notBegun - 1; passed > 0) {
    SetStacked(stacked - static_cast<int>(passed));
    // Count and start move together so that the expiration stays put: in the example 2 ads from
    // 1100 still end at 1300. AdUnstacked comes once, however many spans have passed.
    SetStarted(GetAdsStarted() + passed * _adBonusDuration);
    AdUnstacked();
  }
  // The extra second steps past the boundary, where the division still counts the next span as not
  // begun. With 150 left the next check comes in 51 seconds.
  ScheduleCheck(remaining % _adBonusDuration + 1);
}

void StackedAdBonus::ScheduleCheck(int64_t seconds) {
  // One wait at a time: a check called from elsewhere, such as after time travel, replaces the
  // pending one.
  _nextCheck.Stop();
  _nextCheck = Start(WaitUntilCheckUnstack(seconds));
}

Routine StackedAdBonus::WaitUntilCheckUnstack(int64_t seconds) {
  // Compares against the server clock every second instead of sleeping through the whole span, so
  // a forward jump of that clock is noticed at the next look.
  const int64_t due = TimeHelper::GetTimeInServer() + seconds;
  while (TimeHelper::GetTimeInServer() < due) co_await RealSeconds(1);
  // Keep this last, as the check may stop this very routine when it schedules the next.
  CheckIfShouldUnstack();
}

void StackedAdBonus::ScheduleExpiryNotification() const {
  if (const auto& notifications = LocalNotificationsManager::Instance) {
    notifications->SendNotification(EXPIRY_NOTIFICATION, static_cast<double>(GetBonusTimeRemaining()));
  }
}

void StackedAdBonus::ScheduleNoAdsNotification() {
  const auto& notifications = LocalNotificationsManager::Instance;
  if (!notifications) return;
  // Runs after each save of the idle user too, so the reminder follows the stack: queued while it
  // is empty, cancelled otherwise. Cancelling needs the id of the last one sent, which is looked
  // up in the configured list.
  if (GetAmountStackedAds() <= 0) return notifications->SendNotification(NO_BONUS_NOTIFICATION, 0);
  for (const LocalNotificationModel& configured : notifications->GetLocalNotifications()) {
    if (configured.Id == NO_BONUS_NOTIFICATION)
      return notifications->CancelNotification(configured.LastNotifId);
  }
}

}  // namespace KolbrinSdk
