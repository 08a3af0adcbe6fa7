/*
 * Connects the platform's ad mediation to the events of AdsManager, and loads, shows and reports
 * ads by format. Initialize has to run first: it stores the configuration, without which
 * availability checks and show requests return false. After that each ad that was hidden is
 * followed by a new load, and a failed load is tried again when somebody asks whether an ad is
 * available.
 */
#include "sdk/liveops/ads/ad_mediation_service.h"

#include "sdk/backend/sdk_configuration.h"
#include "sdk/liveops/ads/ads_manager.h"

namespace KolbrinSdk {
namespace {

Platform::AdMediation& Mediation() { return Services::Get<Platform::AdMediation>(); }

bool IsBanner(int adType) { return adType == AdTypes::BANNER_BOTTOM || adType == AdTypes::BANNER_TOP; }

// Builds a handler that forwards notices about rewarded videos and drops those of other formats.
// It keeps a reference to the event, which must therefore outlive the subscription; the static
// events of AdsManager do.
auto ForVideos(Event<>& event) {
  return [&event](Platform::AdFormat format) {
    if (format == Platform::AdFormat::RewardedVideo) event.Raise();
  };
}

}  // namespace

void AdMediationService::Initialize(Action initializationFinished, const std::vector<int>& adTypes) {
  _adMediationConfig = Services::Get<SdkConfiguration>().AdsConfiguration->AdMediationAdsConfiguration;
  // The configuration must be set before this call, which reads it, and the subscriptions must
  // precede Initialize, so that nothing raised during it is lost.
  FollowMediation();
  Mediation().Initialize(_adMediationConfig->AppKey);
  if (Contains(adTypes, AdTypes::INTERSTITIAL)) Load(AdFormat::Interstitial);
  if (Contains(adTypes, AdTypes::REWARDED_VIDEO)) Load(AdFormat::RewardedVideo);
  // Called without waiting for the loads, so no ad need be ready yet.
  Call(initializationFinished);
}

void AdMediationService::FollowMediation() {
  Platform::AdMediation& mediation = Mediation();
  if (_adMediationConfig->DebugIntegration)
    Listen(mediation.OnInitialized, [] { Mediation().OpenDebugger(); });
  Listen(mediation.OnLoaded, ForVideos(AdsManager::OnRewardedVideoLoaded));
  Listen(mediation.OnDisplayed, ForVideos(AdsManager::OnRewardedVideoShown));
  Listen(mediation.OnClicked, ForVideos(AdsManager::OnRewardedVideoClicked));
  Listen(mediation.OnLoadFailed, &AdMediationService::LoadFailed);
  Listen(mediation.OnHidden, &AdMediationService::Hidden);
  Listen(mediation.OnRewardEarned, &AdMediationService::RewardEarned);
  Listen(mediation.OnDisplayFailed, [](AdFormat format, int code) {
    if (format == AdFormat::RewardedVideo) AdsManager::EndUnshownVideo(std::to_string(code));
  });
}

void AdMediationService::LoadFailed(AdFormat format, int code) {
  if (format == AdFormat::Interstitial) return AdsManager::OnInterstitialFailedToLoad.Raise();
  AdsManager::OnRewardedVideoFailedToLoad.Raise(std::to_string(code));
}

void AdMediationService::Hidden(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    AdsManager::OnInterstitialClosed.Raise();
  } else {
    // Hiding by itself reports an unpaid close; RewardEarned is what reports a paid one.
    AdsManager::OnRewardedVideoClosed.Raise(false);
  }
  Load(format);
}

void AdMediationService::RewardEarned() {
  AdsManager::OnRewardedVideoClosed.Raise(true);
  Load(AdFormat::RewardedVideo);
}

const std::string& AdMediationService::UnitOf(AdFormat format) const {
  return format == AdFormat::Interstitial ? _adMediationConfig->AndroidInterstitialAdUnitId
                                          : _adMediationConfig->AndroidRewardedVideoAdUnitId;
}

void AdMediationService::Load(AdFormat format) {
  if (UnitOf(format).empty()) return;
  // Sets the earliest time for a retry from IsReadyOrReload: after a load at 100 seconds, it asks
  // again no sooner than 100 + RELOAD_SPACING_SECONDS.
  _nextReloadTimes[format] = Time::Real() + RELOAD_SPACING_SECONDS;
  Mediation().Load(format, UnitOf(format));
}

bool AdMediationService::IsAdAvailable(int adType, const std::string&) {
  if (!_adMediationConfig) return false;
  if (adType == AdTypes::INTERSTITIAL) return IsReadyOrReload(AdFormat::Interstitial);
  if (adType == AdTypes::REWARDED_VIDEO) return IsReadyOrReload(AdFormat::RewardedVideo);
  // Banners have no readiness check, so both banner types count as available once configured.
  return IsBanner(adType);
}

// Screens offer a video only while one is ready, so after a failure nothing else would ask for a load.
bool AdMediationService::IsReadyOrReload(AdFormat format) {
  if (Mediation().IsReady(UnitOf(format))) return true;
  // Asking about availability can thus start a load, but the answer for this call stays false.
  if (Time::Real() >= _nextReloadTimes[format]) Load(format);
  return false;
}

bool AdMediationService::ShowInterstitial(const std::string& placementId) {
  return Show(AdFormat::Interstitial, placementId);
}

bool AdMediationService::ShowVideoReward(const std::string& placementId) {
  return Show(AdFormat::RewardedVideo, placementId);
}

bool AdMediationService::Show(AdFormat format, const std::string& placementId) {
  if (!_adMediationConfig) return false;
  if (!Mediation().IsReady(UnitOf(format))) {
    // Unlike an availability check, a failed attempt to show loads again without waiting for the
    // spacing.
    Load(format);
    return false;
  }
  Mediation().Show(format, UnitOf(format), placementId);
  return true;
}

bool AdMediationService::ShowBanner(int bannerType) {
  if (!_adMediationConfig || !IsBanner(bannerType)) return false;
  Mediation().ShowBanner(_adMediationConfig->AndroidBannerAdUnitId, bannerType == AdTypes::BANNER_TOP
                                                                        ? Platform::BannerPlace::Top
                                                                        : Platform::BannerPlace::Bottom);
  return true;
}

// The banner type is ignored, because top and bottom share one ad unit.
void AdMediationService::HideBanner(int) {
  if (_adMediationConfig) Mediation().HideBanner(_adMediationConfig->AndroidBannerAdUnitId);
}

}  // namespace KolbrinSdk
