/*
 * Offers a rewarded video and, when it closes with a reward, passes this to the ad bonus manager
 * and refreshes the button and timer.
 */
#include "sdk/idle/widgets/watch_ad_button.h"

#include "engine/ui/button.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/widgets/timer_label.h"
#include "sdk/liveops/ads/ad_bonus_manager.h"
#include "sdk/liveops/ads/ads_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(WatchAdButton);

void WatchAdButton::Describe(Fields<WatchAdButton>& fields) {
  fields.Optional("Placement", &WatchAdButton::Placement)
      .Required("WatchButton", &WatchAdButton::WatchButton)
      .Optional("Timer", &WatchAdButton::Timer)
      .Action("WatchAdAction", &WatchAdButton::WatchAdAction);
}

void WatchAdButton::OnEnable() {
  // The loading event may already be past when the widget is enabled, so a loaded manager is used
  // at once.
  if (AdBonusManager::Instance && AdBonusManager::Instance->IsLoaded) return Initialize();
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &WatchAdButton::Initialize);
}

void WatchAdButton::Initialize() {
  RefreshButton();
  // Initialize can run at each enabling; the test keeps it to one subscription.
  if (!_unstacking) _unstacking = Listen(AdBonusManager::OnAdUnstacked, &WatchAdButton::RefreshButton);
}

void WatchAdButton::RefreshButton() {
  WatchButton->SetInteractable(AdBonusManager::Instance->CanWatchMoreAds());
  if (Timer) Timer->StartTimer(AdBonusManager::Instance->GetBonusTimeRemaining());
}

bool WatchAdButton::WatchAd() {
  if (_closing || !AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO, Placement)) return false;
  // Listening starts before the video is shown, so an early close is not missed.
  _closing = Listen(AdsManager::OnRewardedVideoClosed, &WatchAdButton::AdClosed);
  AdsManager::Instance->ShowRewardedVideo(Placement);
  return true;
}

void WatchAdButton::AdClosed(bool result) {
  // Cancelled before paying, so that a second close event for the same video cannot pay again.
  _closing.Cancel();
  if (result) GiveBonus();
}

void WatchAdButton::GiveBonus() {
  AdBonusManager::Instance->AdWatched();
  RefreshButton();
}

}  // namespace KolbrinSdk
