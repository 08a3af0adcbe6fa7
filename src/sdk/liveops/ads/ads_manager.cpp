/*
 * Passes the game's requests for ads to one service and turns what happens to each ad into
 * analytics events. Requests go down through the show methods; the results come back as the static
 * events, which the manager itself hears while enabled and reports. The placement of the latest
 * full-screen request is the state that ties the two directions together, since most of these
 * events do not carry it. Until StartLoading has made the service, no ad is available and banner
 * and interstitial calls do nothing, while a video request still ends in a failure.
 */
#include "sdk/liveops/ads/ads_manager.h"

#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/liveops/ads/ad_mediation_service.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

constexpr const char* AD_ACTION = "AdAction";
constexpr const char* INTERSTITIAL = "Interstitial";
constexpr const char* VIDEO = "RewardedVideo";
constexpr const char* BANNER = "Banner";

AnalyticsData AdAction(const char* adType, const std::string& placement, const char* actionType) {
  return {{"adType", adType}, {"adPlacement", placement}, {"actionType", actionType}};
}

void Track(const char* adType, const std::string& placement, const char* actionType) {
  AnalyticsManager::TrackCustomEvent(AD_ACTION, AdAction(adType, placement, actionType));
}

}  // namespace

REGISTER_TYPE(AdsManager);

void AdsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(OnInterstitialClosed, &AdsManager::InterstitialClosed);
  ListenWhileEnabled(OnInterstitialClicked, &AdsManager::InterstitialClicked);
  ListenWhileEnabled(OnInterstitialShown, &AdsManager::InterstitialShown);
  ListenWhileEnabled(OnRewardedVideoClicked, &AdsManager::RewardedVideoClicked);
  ListenWhileEnabled(OnRewardedVideoClosed, &AdsManager::RewardedVideoClosed);
  ListenWhileEnabled(OnRewardedVideoShown, &AdsManager::RewardedVideoShown);
  ListenWhileEnabled(OnRewardedVideoFinished, &AdsManager::RewardedVideoFinished);
  ListenWhileEnabled(OnRewardedVideoShowFailed, &AdsManager::RewardedVideoShowFailed);
}

void AdsManager::OnDestroy() {
  // Quitting while the game still loads is no fault.
  if (!_adsService && !Application::Current().IsQuitting()) {
    LogHelper::LogError("AdsService IS NULL and trying to remove listeners");
  }
}

void AdsManager::OnApplicationFocus(bool focused) {
  if (_adsService) _adsService->ApplicationFocusChanged(focused);
}

void AdsManager::StartLoading() {
  const auto initialized = [this] {
    // Raised ahead of FinishedLoading, so its listeners are told before this loadable reports that
    // it is done.
    OnInitializeCompleted.Raise();
    FinishedLoading(true);
    LogHelper::LogSdk("Ads Manager Finished Initialization");
  };
  // The member is set before Initialize because a service may call back inside that call, as the
  // base AdsService does, and listeners may then ask for ads at once.
  _adsService = std::make_unique<AdMediationService>();
  _adsService->Initialize(Guard(initialized), {AdTypes::INTERSTITIAL, AdTypes::REWARDED_VIDEO});
}

bool AdsManager::IsAdAvailable(int adType, const std::string& placementId) {
  return _adsService && _adsService->IsAdAvailable(adType, placementId);
}

void AdsManager::ShowInterstitial(const std::string& placementId) {
  if (!_adsService) return;
  // Stored before the service is called, so that an event raised during the show is already
  // reported under the new placement.
  _placementId = placementId;
  Track(INTERSTITIAL, placementId, "started");
  _adsService->ShowInterstitial(placementId);
}

void AdsManager::ShowRewardedVideo(const std::string& placementId) {
  // Stored even without a service, because the failure posted below is reported under this
  // placement too.
  _placementId = placementId;
  if (_adsService) Track(VIDEO, placementId, "started");
  // On true the service has taken the request over and its events end the caller's wait. On false,
  // or without a service, control falls through to the posted failure.
  if (_adsService && _adsService->ShowVideoReward(placementId)) return;
  // Not at once: the caller puts up its spinner and mutes the sound after this call.
  Post([] { EndUnshownVideo("not loaded"); });
}

// The manager's own handlers hear both events, so an unshown video is reported as "failed" with
// the error and then as "closed" with a false result.
void AdsManager::EndUnshownVideo(const std::string& error) {
  OnRewardedVideoShowFailed.Raise(error);
  OnRewardedVideoClosed.Raise(false);
}

void AdsManager::ShowBanner(int bannerType) {
  if (!_adsService) return;
  // A banner request names only a type, so the active scene's name stands in as the placement.
  Track(BANNER, Scenes::ActiveName(), "started");
  _adsService->ShowBanner(bannerType);
}

void AdsManager::HideBanner(int bannerType) {
  if (!_adsService) return;
  Track(BANNER, Scenes::ActiveName(), "closed");
  _adsService->HideBanner(bannerType);
}

void AdsManager::InterstitialClosed() { Track(INTERSTITIAL, _placementId, "closed"); }

void AdsManager::InterstitialClicked() { Track(INTERSTITIAL, _placementId, "clicked"); }

void AdsManager::InterstitialShown() { Track(INTERSTITIAL, _placementId, "shown"); }

void AdsManager::RewardedVideoClicked() { Track(VIDEO, _placementId, "clicked"); }

void AdsManager::RewardedVideoShown() { Track(VIDEO, _placementId, "shown"); }

void AdsManager::RewardedVideoFinished() { Track(VIDEO, _placementId, "finished"); }

void AdsManager::RewardedVideoClosed(bool result) {
  AnalyticsManager::TrackCustomEvent(
      AD_ACTION,
      {{"adType", VIDEO}, {"actionType", "closed"}, {"adPlacement", _placementId}, {"result", result}});
}

void AdsManager::RewardedVideoShowFailed(const std::string& error) {
  // Starts from the common three fields and adds the reason, such as "not loaded".
  AnalyticsData data = AdAction(VIDEO, _placementId, "failed");
  data["error"] = error;
  AnalyticsManager::TrackCustomEvent(AD_ACTION, data);
}

}  // namespace KolbrinSdk
