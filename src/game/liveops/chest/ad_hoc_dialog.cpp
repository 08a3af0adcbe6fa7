/*
 * Fills a popup from one pending transaction and pays it out once the player picks a button.
 * Popuplate stores the transaction and price, and both button paths end in ApplyTransaction, so it
 * must run before either. The video pays the stored amount; hard currency doubles it first.
 */
#include "game/liveops/chest/ad_hoc_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/rewards_helper.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {

namespace {

constexpr const char* PLACEMENT = "AdHoc";

}  // namespace

REGISTER_TYPE(AdHocDialog);

void AdHocDialog::Describe(Fields<AdHocDialog>& fields) {
  fields.Base<OfferPopup>()
      .Required("Reward", &AdHocDialog::Reward)
      .Required("HardCost", &AdHocDialog::HardCost)
      .Required("Layout", &AdHocDialog::Layout)
      .Required("VideoCaption", &AdHocDialog::VideoCaption)
      .Required("HardCaption", &AdHocDialog::HardCaption)
      .Action("ShowVideoReward", &AdHocDialog::ShowVideoReward)
      .Action("UseHardCurrency", &AdHocDialog::UseHardCurrency)
      .Action("Close", &AdHocDialog::Close);
}

void AdHocDialog::Popuplate(std::shared_ptr<ITransaction> transaction, Action callback) {
  _transaction = std::move(transaction);
  // Read once and before ShowReward, so the price on the label is also the one UseHardCurrency
  // charges.
  _extraRewardCost = ExpeditionsManager::Instance->GetExpeditionAdHocModel().ExtraRewardCost;
  SetEnding([callback] { Call(callback); });

  // Resources go through the idle number format, currencies are printed as plain integers. A
  // transaction of another type leaves the texts as they were.
  if (const auto* resource = dynamic_cast<ResourceTransaction*>(_transaction.get())) {
    ShowReward(resource->ResourceKey, FormatHelper::FormatNumber(resource->Amount, "Idle"),
               FormatHelper::FormatNumber(resource->Amount * 2, "Idle"));
  } else if (const auto* currency = dynamic_cast<CurrencyTransaction*>(_transaction.get())) {
    ShowReward(currency->CurrencyKey, std::to_string(currency->Amount), std::to_string(currency->Amount * 2));
  }
  UpdateVideoButton();
  // Comes last, because the new texts and the shown or hidden hard button change what has to be
  // laid out.
  Layout->Rebuild();
}

void AdHocDialog::ShowReward(const std::string& key, const std::string& amount, const std::string& doubled) {
  const auto goods = [&](const std::string& count) {
    return fmt::format("<sprite name=\"icons_{}\">x{}", key, count);
  };
  Reward->SetText(goods(amount));
  VideoCaption->SetText(Localization::Format("ad_hoc_collect", goods(amount)));
  HardCaption->SetText(Localization::Format("ad_hoc_double", goods(doubled)));

  // Only "soft" gets the hard offer: an amount of 50 shows x50 on the video caption and x100 on
  // the hard one. For other keys the button's whole parent is hidden, so its price and state need
  // no update.
  const bool canBeDoubled = key == "soft";
  HardButton->GetNode()->Parent()->SetActive(canBeDoubled);
  if (!canBeDoubled) return;

  const bool affordable = CurrencyCost("hard", _extraRewardCost).HasEnough();
  HardCost->SetText(Localization::Format("offer_gem_price", _extraRewardCost));
  HardButton->SetInteractable(affordable);
  UpdateButton(HardButton, HardCost, affordable, HARD_BUTTON_SPRITES);
}

void AdHocDialog::UpdateVideoButton() {
  const bool available = IsVideoAvailable();
  VideoButton->SetInteractable(available);
  UpdateButton(VideoButton, nullptr, available, VIDEO_BUTTON_SPRITES);
}

void AdHocDialog::ShowVideoReward() {
  if (!RewardsHelper::RewardActive()) ShowVideo(PLACEMENT, Sound::PlaysOn);
}

// The popup closes whether or not the video was finished; only a finished one pays.
void AdHocDialog::RewardVideoClosed(bool completed) {
  Close();
  if (completed) ApplyTransaction();
}

void AdHocDialog::UseHardCurrency() {
  // Ignores taps that arrive after the popup has closed or while another reward is showing.
  if (!IsOpen() || RewardsHelper::RewardActive()) return;

  CurrencyCost price("hard", _extraRewardCost);
  if (price.HasEnough()) {
    // Must run before ApplyTransaction, which pays whatever Amount holds by then.
    DoubleReward();
    ApplyTransaction();
    price.DeductCost(PLACEMENT, true);
  }
  Close();
}

// Changes the stored transaction itself, so a second call would double again: 50, 100, 200. At
// most one of the casts is expected to match.
void AdHocDialog::DoubleReward() {
  if (auto* resource = dynamic_cast<ResourceTransaction*>(_transaction.get())) resource->Amount *= 2;
  if (auto* currency = dynamic_cast<CurrencyTransaction*>(_transaction.get())) currency->Amount *= 2;
}

void AdHocDialog::ApplyTransaction() {
  RewardsHelper::ShowChestReward(_transaction->ApplyTransaction(PLACEMENT, true), {}, true);
}

}  // namespace Zund
