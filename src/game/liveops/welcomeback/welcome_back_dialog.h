#pragma once

#include "game/liveops/ads/offer_popup.h"

namespace Engine {
class Slider;
}

namespace Zund {

// Shows the earnings of an absence and its length, and multiplies them for a video or for hard currency.
class WelcomeBackDialog final : public OfferPopup {
 public:
  static void Describe(Fields<WelcomeBackDialog>& fields);

  void Populate(double coins, int64_t elapsedTime, bool comeFromBackground);

  // Its buttons
  void WatchVideo() { ShowVideo(AdPlacementId, Sound::Silenced); }
  void SpendHard();
  void OkButton() { Leave(); }
  void Back() { Leave(); }

 private:
  void RewardVideoClosed(bool completed) override;
  void UpdateVideoButton() override;
  void ShowTimeAway(int64_t elapsedTime);
  void ShowOffers();
  void Multiply(double multiplier);

  std::string AdPlacementId;
  Ref<Label> AmountLabel;
  Ref<Label> VideoMultiplierLabel;
  Ref<Label> HardMultiplierLabel;
  Ref<Label> HardCostLabel;
  Ref<Slider> OfflineBar;
  Ref<Label> OfflineBarDescriptionLabel;
  Ref<Label> OfflineBarCompletionLabel;
  Ref<Label> OfflineBarMaxDurationLabel;
  // On the hard button while the player can pay.
  Ref<Node> ShineEffect;
  // Where the tooltip points when the player cannot.
  Ref<Node> HardButtonRT;
  Vec2 HardTooltipRelativePosition{0};
  bool HardBottomTail = true;

  double _coins = 0;
  bool _comeFromBackground = false;
};

// Shows what the multiplier has added.
class WelcomeBackRewardDialog final : public AwaitedPopup {
 public:
  static void Describe(Fields<WelcomeBackRewardDialog>& fields);

  void Populate(double coins, bool comeFromBackground);
  void Back() { Leave(); }

 private:
  Ref<Label> Amount;
};

}  // namespace Zund
