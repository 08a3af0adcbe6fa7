/*
 * Writes the chosen purchase quantity into a label as localized text, following the dialog's
 * static event while enabled.
 */
#include "sdk/idle/widgets/purchase_amount_label.h"

#include "engine/ui/label.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/widgets/generator_dialog.h"

namespace KolbrinSdk {

REGISTER_TYPE(PurchaseAmountLabel);

namespace {

// The modes are negative numbers, so they need cases of their own; in the default branch NEXT_RANK
// would be printed as -1. Both maximum modes share one text.
std::string AmountText(int amount) {
  switch (amount) {
    case GeneratorDialog::MAX_RANK:
    case GeneratorDialog::MAX_POSSIBLE:
      return Localization::Get("GeneratorsDialogButton_HireMax");
    case GeneratorDialog::NEXT_RANK:
      return Localization::Get("GeneratorsDialogButton_HireNextRank");
    default:
      return Localization::Format("GeneratorsDialogButton_Hire", amount);
  }
}

}  // namespace

void PurchaseAmountLabel::OnEnable() {
  ListenWhileEnabled(GeneratorDialog::OnPurchaseQuantityChanged, &PurchaseAmountLabel::UpdateLabel);
}

void PurchaseAmountLabel::UpdateLabel(int amount) { Get<Label>()->SetText(AmountText(amount)); }

}  // namespace KolbrinSdk
