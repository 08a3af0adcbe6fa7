/*
 * Puts a yes-or-no question to the player and runs the matching callback. Both Populate overloads
 * build their texts and hand them to Ask, which stores the callbacks and opens the question for
 * one answer. The buttons end in Answer, which runs the callback and then leaves the panel, so a
 * button pressed before the dialog is filled does nothing.
 */
#include "game/liveops/shop/confirmation_purchase_dialog.h"

#include "engine/ui/label.h"
#include "game/runners/roster/runner_model.h"
#include "game/shell/all_panels_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

namespace {

// The names must stand in the enum's order from COMMON on. A rare token gives the key "rare_token"
// for an amount of 1 and "rare_tokens" for 0 or 3. A rarity outside the four gives an empty name.
std::string TokenName(int amount, RarityType rarity) {
  static constexpr std::array RARITY_NAMES{"common", "rare", "epic", "legendary"};
  const int index = static_cast<int>(rarity) - static_cast<int>(RarityType::COMMON);
  if (index < 0 || index >= Count(RARITY_NAMES)) return {};
  return Localization::Get(fmt::format("{}_{}", RARITY_NAMES[index], amount == 1 ? "token" : "tokens"));
}

}  // namespace

REGISTER_TYPE(ConfirmationPurchaseDialog);

void ConfirmationPurchaseDialog::Describe(Fields<ConfirmationPurchaseDialog>& fields) {
  fields.Required("Title", &ConfirmationPurchaseDialog::Title)
      .Required("Description", &ConfirmationPurchaseDialog::Description)
      .Action("Yes", &ConfirmationPurchaseDialog::Yes)
      .Action("Close", &ConfirmationPurchaseDialog::Close);
}

void ConfirmationPurchaseDialog::Populate(const CurrencyCost& cost, const std::string& what,
                                          Action confirmCallback, Action cancelCallback) {
  Ask(Localization::Format("confirmation_purchase_title", what),
      Localization::Format("confirmation_purchase_description", cost.CurrencyKey, cost.Amount),
      std::move(confirmCallback), std::move(cancelCallback));
}

void ConfirmationPurchaseDialog::Populate(const Givers& given, RarityType inputTokensRarity,
                                          int outputTokensAmount, RarityType outputTokensRarity,
                                          Action confirmCallback, Action cancelCallback) {
  int inputTokensAmount = 0;
  std::vector<std::string> whose;
  // Givers of 2 and 3 tokens make a total of 5 in the question, followed by both names with their
  // own counts.
  for (const auto& [runner, amount] : given) {
    inputTokensAmount += amount;
    // A giver's name and count stay on one line, however the question wraps.
    whose.push_back(Text::Unbroken(
        Localization::Format("confirmation_exchange_giver", Localization::Get(runner + "_name"), amount)));
  }
  Ask(Localization::Get("confirmation_exchange_title"),
      Localization::Format("confirmation_exchange_description", inputTokensAmount,
                           TokenName(inputTokensAmount, inputTokensRarity), outputTokensAmount,
                           TokenName(outputTokensAmount, outputTokensRarity), Text::Join(whose, ", ")),
      std::move(confirmCallback), std::move(cancelCallback));
}

// Filling again replaces a question still open, and its callbacks are dropped without being
// called.
void ConfirmationPurchaseDialog::Ask(std::string title, std::string description, Action confirmCallback,
                                     Action cancelCallback) {
  Title->SetText(std::move(title));
  Description->SetText(std::move(description));
  _confirmCallback = std::move(confirmCallback);
  _cancelCallback = std::move(cancelCallback);
  _isAsking = true;
}

// Takes the callback by value, so it stays intact if it fills the dialog again while it runs.
void ConfirmationPurchaseDialog::Answer(Action callback) {
  // The flag falls before the callback runs, so a second press, even one made during the callback,
  // is ignored.
  if (!std::exchange(_isAsking, false)) return;
  Call(callback);
  PanelsEvents::Back(PanelManagerId::MAIN);
}

}  // namespace Zund
