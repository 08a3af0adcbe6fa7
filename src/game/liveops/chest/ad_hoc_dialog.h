#pragma once

#include "game/liveops/ads/offer_popup.h"

namespace KolbrinSdk {
class ITransaction;
class LayoutGroup;
}  // namespace KolbrinSdk

namespace Zund {

// Offers a floating chest's major reward for a video, or soft currency doubled for hard. A video that is
// closed early forfeits the chest.
class AdHocDialog final : public OfferPopup {
 public:
  static constexpr const char* PANEL = "AdHocDialog";

  static void Describe(Fields<AdHocDialog>& fields);

  // `callback` runs when the popup closes, whichever way the reward went.
  void Popuplate(std::shared_ptr<ITransaction> transaction, Action callback);

  // Its buttons
  void ShowVideoReward();
  void UseHardCurrency();
  void Close() { Leave(); }

 private:
  void RewardVideoClosed(bool completed) override;
  void UpdateVideoButton() override;
  void ShowReward(const std::string& key, const std::string& amount, const std::string& doubled);
  void DoubleReward();
  void ApplyTransaction();

  Ref<Label> Reward;
  Ref<Label> HardCost;
  Ref<LayoutGroup> Layout;
  // Each says what its button pays.
  Ref<Label> VideoCaption;
  Ref<Label> HardCaption;

  std::shared_ptr<ITransaction> _transaction;
  int _extraRewardCost = 0;
};

}  // namespace Zund
