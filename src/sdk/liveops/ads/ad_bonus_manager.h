#pragma once

#include "sdk/liveops/ads/stacked_ad_bonus.h"

namespace KolbrinSdk {

// The table "ads".
struct AdsModel {
  static void Describe(Fields<AdsModel>& fields);

  int MaxAdsStacked = 0;
  // Seconds.
  int AdBonusDuration = 0;
  float AdBonusMultiplier = 0;
  TextMap<Value> CustomData;
};

// The SDK's plain ad bonus: whoever showed the video tells it when one has paid.
class AdBonusManager : public StackedAdBonus {
 public:
  static inline Ref<AdBonusManager> Instance;
  static inline Event<> OnAdStacked;
  static inline Event<> OnAdUnstacked;

  // The modifier is not applied here but after the first offline catch-up.
  void StartLoading() override;
  float GetAdBonusMultiplier() const override { return _adsModel.AdBonusMultiplier; }
  virtual void AdWatched();

 protected:
  void OnCreate() override { Instance = this; }
  void OfflineFinished() override;
  void AdUnstacked() override { OnAdUnstacked.Raise(); }

 private:
  AdsModel _adsModel;
};

}  // namespace KolbrinSdk
