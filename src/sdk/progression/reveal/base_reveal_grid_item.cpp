/*
 * Fills a reveal card's two labels from an entry's id and amount. Populate keeps the raw values
 * and passes the texts through the virtual setters, so a subclass can change the wording alone.
 */
#include "sdk/progression/reveal/base_reveal_grid_item.h"

#include "engine/ui/label.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(BaseRevealGridItem);

void BaseRevealGridItem::Describe(Fields<BaseRevealGridItem>& fields) {
  fields.Optional("Name", &BaseRevealGridItem::Name).Optional("Amount", &BaseRevealGridItem::Amount);
}

void BaseRevealGridItem::Populate(const std::string& id, double value) {
  _id = id;
  _value = value;
  SetName(id);
  SetAmount(fmt::format("{}", value));
}

void BaseRevealGridItem::SetName(const std::string& nameText) {
  // A card without this label logs a warning and still shows its amount.
  if (!Name) return LogHelper::LogWarning("Unable to set name. Null inspector reference");
  Name->SetText(nameText);
}

void BaseRevealGridItem::SetAmount(const std::string& amountText) {
  if (!Amount) return LogHelper::LogWarning("Unable to set amount. Null inspector reference");
  Amount->SetText(amountText);
}

}  // namespace KolbrinSdk
