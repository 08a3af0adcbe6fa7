#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/liveops/ads/ads_service.h"

namespace KolbrinSdk {

// The one entry point for ads. Every step of an ad's life is a static event, and is reported to analytics
// as "AdAction".
//
// A screen checks IsAdAvailable, calls ShowRewardedVideo and acts on the first OnRewardedVideoClosed that
// follows, which always comes, in a later frame:
//   watched to the end   Closed(true), then Closed(false)
//   closed early         Closed(false)
//   never shown          ShowFailed(error), then Closed(false)
class AdsManager : public LoadableSingleton<AdsManager> {
 public:
  static inline Event<> OnInitializeCompleted;

  static inline Event<> OnInterstitialLoaded;
  static inline Event<> OnInterstitialFailedToLoad;
  static inline Event<> OnInterstitialShown;
  static inline Event<> OnInterstitialShowFailed;
  static inline Event<> OnInterstitialClosed;
  static inline Event<> OnInterstitialClicked;
  static inline Event<> OnInterstitialExpired;

  static inline Event<int> OnBannerLoaded;
  static inline Event<> OnBannerLoadFailed;
  static inline Event<> OnBannerShown;
  static inline Event<> OnBannerClicked;
  static inline Event<> OnBannerExpired;

  static inline Event<> OnRewardedVideoLoaded;
  static inline Event<std::string> OnRewardedVideoFailedToLoad;
  static inline Event<> OnRewardedVideoShown;
  static inline Event<std::string> OnRewardedVideoShowFailed;
  static inline Event<double, std::string> OnRewardedVideoFinished;
  static inline Event<bool> OnRewardedVideoClosed;
  static inline Event<> OnRewardedVideoExpired;
  static inline Event<> OnRewardedVideoClicked;

  void StartLoading() override;

  // Types are those of AdTypes. Finding none ready asks for a load, so polling recovers from a failure.
  bool IsAdAvailable(int adType, const std::string& placementId = {});
  virtual void ShowInterstitial(const std::string& placementId);
  virtual void ShowRewardedVideo(const std::string& placementId);
  virtual void ShowBanner(int bannerType);
  virtual void HideBanner(int bannerType);

  // For a service: ends the wait of the screen that asked for a video, unrewarded.
  static void EndUnshownVideo(const std::string& error);

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

  virtual void InterstitialClosed();
  virtual void InterstitialClicked();
  virtual void InterstitialShown();
  virtual void RewardedVideoClicked();
  virtual void RewardedVideoClosed(bool result);
  virtual void RewardedVideoShown();
  virtual void RewardedVideoFinished();
  virtual void RewardedVideoShowFailed(const std::string& error);

 private:
  std::unique_ptr<AdsService> _adsService;
  // Of the full-screen ad asked for last.
  std::string _placementId;
};

}  // namespace KolbrinSdk
