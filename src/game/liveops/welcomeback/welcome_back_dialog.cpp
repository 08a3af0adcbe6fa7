/*
 * Shows what an absence earned and lets the player take it as it is or multiply it. Populate fills
 * the dialog and keeps the coins; a finished video or a payment in hard currency then leads to
 * Multiply, which raises the earnings, saves and asks for the reward popup. Both popups are given
 * the same ending, which reports to WelcomeBackManager::PanelClosed. When the earnings are
 * multiplied the first dialog leaves without it, so the report waits for the second.
 */
#include "game/liveops/welcomeback/welcome_back_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/help/tooltip_controller.h"
#include "platform/analytics/analytics.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

namespace {

constexpr const char* ORIGIN = "WelcomeBack";
constexpr const char* RUNNER_COUNT_COLOR = "C31610";
constexpr float TOOLTIP_WIDTH = 300;
constexpr float TOOLTIP_SECONDS = 10;

// Needs a loaded table, as the pointer is not checked. ShowPanel keeps to this: without a Model,
// IsLongEnough is false and the dialog is not opened.
const WelcomeBackModel& Model() { return *WelcomeBackManager::Instance->Model; }

CurrencyCost HardPrice() { return {"hard", Model().HardCost}; }

// Captures only the flag, by value, so the ending does not depend on the dialog that carries it.
Action Ending(bool comeFromBackground) {
  return [=] { WelcomeBackManager::Instance->PanelClosed(comeFromBackground); };
}

}  // namespace

REGISTER_TYPE(WelcomeBackDialog);
REGISTER_TYPE(WelcomeBackRewardDialog);

void WelcomeBackDialog::Describe(Fields<WelcomeBackDialog>& fields) {
  using Self = WelcomeBackDialog;
  fields.Base<OfferPopup>()
      .Required("AdPlacementId", &Self::AdPlacementId)
      .Required("AmountLabel", &Self::AmountLabel)
      .Required("VideoMultiplierLabel", &Self::VideoMultiplierLabel)
      .Required("HardMultiplierLabel", &Self::HardMultiplierLabel)
      .Required("HardCostLabel", &Self::HardCostLabel)
      .Required("OfflineBar", &Self::OfflineBar)
      .Required("OfflineBarDescriptionLabel", &Self::OfflineBarDescriptionLabel)
      .Required("OfflineBarCompletionLabel", &Self::OfflineBarCompletionLabel)
      .Required("OfflineBarMaxDurationLabel", &Self::OfflineBarMaxDurationLabel)
      .Required("ShineEffect", &Self::ShineEffect)
      .Required("HardButtonRT", &Self::HardButtonRT)
      .Optional("HardTooltipRelativePosition", &Self::HardTooltipRelativePosition)
      .Optional("HardBottomTail", &Self::HardBottomTail)
      .Action("WatchVideo", &Self::WatchVideo)
      .Action("SpendHard", &Self::SpendHard)
      .Action("OkButton", &Self::OkButton)
      .Action("Back", &Self::Back);
}

void WelcomeBackDialog::Populate(double coins, int64_t elapsedTime, bool comeFromBackground) {
  _coins = coins;
  _comeFromBackground = comeFromBackground;
  SetEnding(Ending(comeFromBackground));

  AmountLabel->SetText(FormatHelper::FormatNumber(coins, "Idle"));
  ShowTimeAway(elapsedTime);
  ShowOffers();
}

void WelcomeBackDialog::ShowTimeAway(int64_t elapsedTime) {
  const double cap = RunnersManager::Instance->MaxOfflineResourceGenerationTime();
  // The share of the longest paid absence: 1800 seconds away under a cap of 7200 give 0.25. An
  // absence beyond the cap gives more than 1, as nothing limits it here.
  OfflineBar->SetValue(static_cast<float>(static_cast<double>(elapsedTime) / cap));
  OfflineBarMaxDurationLabel->SetText(FormatHelper::FormatTimer(cap, "Ad"));
  OfflineBarCompletionLabel->SetText(fmt::format("{}\n<color=#42A53A>{}</color>",
                                                 Localization::Get("offline_time"),
                                                 FormatHelper::FormatTimer(elapsedTime, "Ad")));

  // Only exactly one runner takes the singular; zero takes the plural.
  const int runners = Count(RunnersManager::Instance->UserRunners);
  const std::string crew =
      fmt::format("{} {}", runners, Localization::Get(runners == 1 ? "explorer" : "explorers"));
  OfflineBarDescriptionLabel->SetText(
      Localization::Format("Welcome_back_bar_description", RUNNER_COUNT_COLOR, crew));
}

void WelcomeBackDialog::ShowOffers() {
  HardCostLabel->SetText(Localization::Format("offer_gem_price", Model().HardCost));
  HardMultiplierLabel->SetText(
      fmt::format("<size=90%><sprite name=\"icons_points\">x{}", Model().HardBonusMultiplier));
  VideoMultiplierLabel->SetText(fmt::format("<sprite name=\"icons_points\">x{}", Model().AdBonusMultiplier));
  UpdateVideoButton();

  // This decides how the offer looks when the dialog is filled. SpendHard checks the balance again
  // at the tap.
  const bool affordable = HardPrice().HasEnough();
  ShineEffect->SetActive(affordable);
  UpdateButton(HardButton, HardCostLabel, affordable, HARD_BUTTON_SPRITES);
}

void WelcomeBackDialog::UpdateVideoButton() {
  UpdateButton(VideoButton, nullptr, IsVideoAvailable(), VIDEO_BUTTON_SPRITES);
}

void WelcomeBackDialog::RewardVideoClosed(bool completed) {
  // A video that was not finished counts as a plain OK: the dialog leaves and the earnings stay as
  // they were.
  if (!completed) return OkButton();
  Multiply(Model().AdBonusMultiplier);
}

void WelcomeBackDialog::SpendHard() {
  // Keeps a further tap, once the dialog is no longer open, from paying a second time.
  if (!IsOpen()) return;
  // One price serves the check, the payment and the analytics event, so the three cannot differ.
  CurrencyCost price = HardPrice();
  if (!price.HasEnough()) {
    return TooltipController::Instance->ShowTooltip(Localization::Get("not_enough_hard_tooltip"),
                                                    HardButtonRT, HardTooltipRelativePosition, HardBottomTail,
                                                    TOOLTIP_WIDTH, TOOLTIP_SECONDS);
  }
  // Paid before Multiply, so that the save requested there comes after both the payment and the
  // raised earnings.
  price.DeductCost(ORIGIN, true);
  AnalyticsManager::TrackCustomEvent(Platform::CloudAnalytics::SPEND_CURRENCY_EVENT,
                                     {{"value", price.Amount}, {"Origin", ORIGIN}});
  Multiply(Model().HardBonusMultiplier);
}

void WelcomeBackDialog::Multiply(double multiplier) {
  WelcomeBackManager::Instance->UpdateGeneratedAmount(multiplier);
  // The gems or the video have paid for it, so the haul is kept also if the game dies now.
  PlayerManager::Instance->SaveSoon();
  // The usual ending would call PanelClosed now, and after a fresh start
  // OnOfflineGenerationProcessed would be raised before the reward popup had been seen.
  LeaveWithoutEnding();
  // Only the added part is passed on: 200 coins at a multiplier of 3 show 400. The dialog's own
  // _coins are used because the manager has already cleared its total.
  WelcomeBackManager::Instance->ShowRewardPanel((multiplier - 1) * _coins, _comeFromBackground);
}

void WelcomeBackRewardDialog::Describe(Fields<WelcomeBackRewardDialog>& fields) {
  fields.Required("Amount", &WelcomeBackRewardDialog::Amount).Action("Back", &WelcomeBackRewardDialog::Back);
}

// The coins are already the added part, so nothing is multiplied here. The ending taken over from
// the first dialog is set on this one.
void WelcomeBackRewardDialog::Populate(double coins, bool comeFromBackground) {
  SetEnding(Ending(comeFromBackground));
  Amount->SetText(FormatHelper::FormatNumber(coins, "Idle"));
}

}  // namespace Zund
