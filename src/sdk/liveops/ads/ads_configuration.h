#pragma once

#include "sdk/core/setup/base_configuration.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

class AdMediationAdsConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<AdMediationAdsConfiguration>& fields);

  // Opens the service's debugger once it has initialised.
  bool DebugIntegration = false;
  std::string AppKey;
  // The Android units are the ones in use. One left empty is never loaded.
  std::string AndroidRewardedVideoAdUnitId;
  std::string AndroidInterstitialAdUnitId;
  std::string AndroidBannerAdUnitId;
  std::string AppleRewardedVideoAdUnitId;
  std::string AppleInterstitialAdUnitId;
  std::string AppleBannerAdUnitId;
};

class SecondAdNetworkConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<SecondAdNetworkConfiguration>& fields);

  std::string AppKey;
  bool UseLocationServices = false;
  bool ChildDirectedApp = false;
  std::vector<std::string> DisabledNetworks;
};

class ThirdAdNetworkConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<ThirdAdNetworkConfiguration>& fields);

  const std::string& GetAppKey() const { return OverrideForAndroid ? AndroidAppKey : AppKey; }

  std::string AppKey;
  bool OverrideForAndroid = false;
  std::string AndroidAppKey;
  bool OverrideForIOS = false;
  std::string IOSAppKey;
};

// The ads part of the SDK's settings. The running game reads only the mediation settings, whatever the
// switches say.
class AdsConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<AdsConfiguration>& fields);

  bool UseAdMediation = false;
  KolbrinSdk::AdMediationAdsConfiguration AdMediationAdsConfiguration;
  bool UseSecondAdNetwork = false;
  KolbrinSdk::SecondAdNetworkConfiguration SecondAdNetworkConfiguration;
  bool UseThirdAdNetwork = false;
  KolbrinSdk::ThirdAdNetworkConfiguration ThirdAdNetworkConfiguration;
};

}  // namespace KolbrinSdk
