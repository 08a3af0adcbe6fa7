/*
 * Switches a star between its lit and unlit pictures and, when unlit, writes the reward for
 * earning it.
 */
#include "game/runs/ladder/ui_star.h"

#include "engine/ui/label.h"

namespace Zund {

void UIStar::Describe(Fields<UIStar>& fields) {
  fields.Required("Icon", &UIStar::Icon)
      .Required("Background", &UIStar::Background)
      .Required("ScrollsAmountLabel", &UIStar::ScrollsAmountLabel)
      .Required("ScrollIcon", &UIStar::ScrollIcon);
}

void UIStar::Lock(int scrollsAmount) const {
  Icon->SetActive(false);
  Background->SetActive(true);
  ScrollsAmountLabel->SetText(std::to_string(scrollsAmount));
  // Zero still counts as an amount and is shown as "0".
  ScrollsAmountLabel->SetActive(scrollsAmount >= 0);
  ScrollIcon->SetActive(scrollsAmount >= 0);
}

void UIStar::Unlock() const {
  Icon->SetActive(true);
  Background->SetActive(false);
}

}  // namespace Zund
