#pragma once

#include "platform/ads/ad_mediation.h"
#include "sdk/liveops/ads/ads_configuration.h"
#include "sdk/liveops/ads/ads_service.h"

namespace KolbrinSdk {

// Serves ads from the platform's mediation service, keeping one of each full-screen kind loaded.
class AdMediationService final : public AdsService {
 public:
  // How long after a load an availability query may ask for another.
  static constexpr double RELOAD_SPACING_SECONDS = 10;

  void Initialize(Action initializationFinished, const std::vector<int>& adTypes) override;
  bool IsAdAvailable(int adType, const std::string& placementId) override;
  bool ShowInterstitial(const std::string& placementId) override;
  bool ShowVideoReward(const std::string& placementId) override;
  bool ShowBanner(int bannerType) override;
  void HideBanner(int bannerType) override;

 private:
  using AdFormat = Platform::AdFormat;

  void FollowMediation();
  void LoadFailed(AdFormat format, int code);
  void Hidden(AdFormat format);
  void RewardEarned();

  const std::string& UnitOf(AdFormat format) const;
  void Load(AdFormat format);
  bool IsReadyOrReload(AdFormat format);
  bool Show(AdFormat format, const std::string& placementId);

  std::optional<AdMediationAdsConfiguration> _adMediationConfig;
  std::map<AdFormat, double> _nextReloadTimes;
};

}  // namespace KolbrinSdk
