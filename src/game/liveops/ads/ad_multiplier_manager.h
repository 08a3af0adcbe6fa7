#pragma once

#include "game/liveops/ads/ad_multiplier_model.h"
#include "sdk/liveops/ads/stacked_ad_bonus.h"

namespace Zund {

// The game's ad bonus. It shows its own videos, its multiplier is raised by the extra-ad modifiers, and each
// paid video also counts towards a randomly drawn reward. The stack's queries are in StackedAdBonus.
class AdMultiplierManager final : public StackedAdBonus {
 public:
  static constexpr const char* PLACEMENT = "AdMultiplier";

  static inline Ref<AdMultiplierManager> Instance;
  static inline Event<> OnAdStacked;
  static inline Event<> OnAdUnstacked;

  void StartLoading() override;

  // The bonus

  // Shows a video, with the sound off and the screen kept awake until it closes.
  void WatchAd();
  float GetAdBonusMultiplier() const override;
  // Seconds until the oldest ad of a full stack frees its place; 0 when there is room.
  int64_t GetNextAdAvailableTime() const;
  // Rebuilds the modifier with the present multiplier; nothing before the first offline catch-up.
  void UpdateMultiplier();

  // The reward track
  const AdMultiplierUserModel& GetAdMultiplierUserModel() const { return _userModel; }
  // Null for an unknown id.
  const AdMultiplierReward* GetMultiplierReward(int id) const;
  // Pays and presents the reward once it is earned, draws the next and calls back shortly after.
  void ClaimReward(Action callback);
  void SetNextReward();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OfflineFinished() override;
  void AdUnstacked() override { OnAdUnstacked.Raise(); }

  void AdWatched(bool result);
  void LoadUserModel();
  void SaveUserModel() const;

  AdMultiplierModel _model;
  AdMultiplierUserModel _userModel;
  bool _watchingAd = false;
  bool _bonusActive = false;
};

}  // namespace Zund
