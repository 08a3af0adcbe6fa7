#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct AdTypes {
  static constexpr int NONE = 0;
  static constexpr int INTERSTITIAL = 3;
  static constexpr int BANNER_BOTTOM = 8;
  static constexpr int BANNER_TOP = 16;
  static constexpr int REWARDED_VIDEO = 128;
  static constexpr int NON_SKIPPABLE_VIDEO = REWARDED_VIDEO;
};

// A source of ads behind AdsManager, whose events it raises. This base serves none. The show operations
// answer whether anything was shown.
class AdsService : public Owner {
 public:
  virtual void Initialize(Action initializationFinished, const std::vector<int>& /*adTypes*/) {
    Call(initializationFinished);
  }
  virtual bool IsAdAvailable(int /*adType*/, const std::string& /*placementId*/) { return false; }
  virtual bool ShowInterstitial(const std::string& /*placementId*/) { return false; }
  virtual bool ShowVideoReward(const std::string& /*placementId*/) { return false; }
  virtual bool ShowBanner(int /*bannerType*/) { return false; }
  virtual void HideBanner(int /*bannerType*/) {}
  virtual void ApplicationFocusChanged(bool /*hasFocus*/) {}
};

}  // namespace KolbrinSdk
