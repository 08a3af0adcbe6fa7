/*
 * Binds the keys of the ads settings to the members that hold their values, one Describe for each
 * class. AdsConfiguration nests the other three as fields, so a walk that starts there reaches
 * every ads setting. All entries are Optional, and each key is spelled like its member; changing a
 * key cuts the member off from settings stored under the old one.
 */
#include "sdk/liveops/ads/ads_configuration.h"

namespace KolbrinSdk {

void AdMediationAdsConfiguration::Describe(Fields<AdMediationAdsConfiguration>& fields) {
  using Self = AdMediationAdsConfiguration;
  fields.Optional("DebugIntegration", &Self::DebugIntegration)
      .Optional("AppKey", &Self::AppKey)
      .Optional("AndroidRewardedVideoAdUnitId", &Self::AndroidRewardedVideoAdUnitId)
      .Optional("AndroidInterstitialAdUnitId", &Self::AndroidInterstitialAdUnitId)
      .Optional("AndroidBannerAdUnitId", &Self::AndroidBannerAdUnitId)
      .Optional("AppleRewardedVideoAdUnitId", &Self::AppleRewardedVideoAdUnitId)
      .Optional("AppleInterstitialAdUnitId", &Self::AppleInterstitialAdUnitId)
      .Optional("AppleBannerAdUnitId", &Self::AppleBannerAdUnitId);
}

void SecondAdNetworkConfiguration::Describe(Fields<SecondAdNetworkConfiguration>& fields) {
  using Self = SecondAdNetworkConfiguration;
  fields.Optional("AppKey", &Self::AppKey)
      .Optional("UseLocationServices", &Self::UseLocationServices)
      .Optional("ChildDirectedApp", &Self::ChildDirectedApp)
      .Optional("DisabledNetworks", &Self::DisabledNetworks);
}

void ThirdAdNetworkConfiguration::Describe(Fields<ThirdAdNetworkConfiguration>& fields) {
  using Self = ThirdAdNetworkConfiguration;
  // GetAppKey returns AndroidAppKey whenever OverrideForAndroid is set, even an empty one, without
  // falling back to AppKey.
  fields.Optional("AppKey", &Self::AppKey)
      .Optional("OverrideForAndroid", &Self::OverrideForAndroid)
      .Optional("AndroidAppKey", &Self::AndroidAppKey)
      .Optional("OverrideForIOS", &Self::OverrideForIOS)
      .Optional("IOSAppKey", &Self::IOSAppKey);
}

void AdsConfiguration::Describe(Fields<AdsConfiguration>& fields) {
  using Self = AdsConfiguration;
  // Inside this class the nested configuration names mean the members, which hide the types of the
  // same name, so the header qualifies those types with KolbrinSdk.
  fields.Optional("UseAdMediation", &Self::UseAdMediation)
      .Optional("AdMediationAdsConfiguration", &Self::AdMediationAdsConfiguration)
      .Optional("UseSecondAdNetwork", &Self::UseSecondAdNetwork)
      .Optional("SecondAdNetworkConfiguration", &Self::SecondAdNetworkConfiguration)
      .Optional("UseThirdAdNetwork", &Self::UseThirdAdNetwork)
      .Optional("ThirdAdNetworkConfiguration", &Self::ThirdAdNetworkConfiguration);
}

}  // namespace KolbrinSdk
