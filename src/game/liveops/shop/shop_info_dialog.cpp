/*
 * Shows the longer text of a shop entry that names one in its Data: ShowFor picks out the text's
 * key and opens the dialog, which looks up the translation.
 */
#include "game/liveops/shop/shop_info_dialog.h"

#include "engine/ui/label.h"
#include "game/shell/all_panels_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/liveops/shop/shop_model.h"

namespace Zund {

REGISTER_TYPE(ShopInfoDialog);

void ShopInfoDialog::Describe(Fields<ShopInfoDialog>& fields) {
  fields.Required("Description", &ShopInfoDialog::Description).Action("Close", &ShopInfoDialog::Close);
}

void ShopInfoDialog::ShowFor(const ShopEntryModel& entry) {
  const Value* info = entry.Data.Find(INFO_KEY);
  if (!info) return;
  // The lambda holds its own copy of the key, so filling the dialog doesn't depend on the entry
  // still being alive.
  PanelsEvents::Show<ShopInfoDialog>(
      "ShopInfoDialog", PanelBehavior::KeepActive,
      [key = info->ToText()](ShopInfoDialog& dialog) { dialog.Populate(key); });
}

void ShopInfoDialog::Populate(const std::string& key) { Description->SetText(Localization::Get(key)); }

void ShopInfoDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

}  // namespace Zund
