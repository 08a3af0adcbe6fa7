/*
 * Passes a tutorial's lock on to UIContent only while the overlay shows the chosen site, and
 * remembers it so that UpdateUI can lift it when the dialog is populated again.
 */
#include "game/expeditions/sites/ui_content_by_site.h"

#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"

namespace Zund {

REGISTER_TYPE(UIContentBySite);

void UIContentBySite::Describe(Fields<UIContentBySite>& fields) {
  fields.Base<UIContent>()
      .Required("Site", &UIContentBySite::Site)
      .Required("SiteGridItem", &UIContentBySite::SiteGridItem);
}

void UIContentBySite::OnEnable() {
  UIContent::OnEnable();
  ListenWhileEnabled(ExpeditionDialog::OnDialogPopulated, &UIContentBySite::UpdateUI);
}

// Lifts an old lock through the base class, since the override would ignore the call once the
// overlay shows another site.
void UIContentBySite::UpdateUI() {
  // The overlay may have come back from the pool for another site.
  if (std::exchange(_locked, false)) UIContent::UiEnabled(UIKey, true);
  ApplyLock();
}

void UIContentBySite::UiEnabled(const std::string& key, bool enable) {
  // An unbound overlay has an empty name, which an empty Site would otherwise match.
  if (key != UIKey || Site.empty() || SiteGridItem->SiteName() != Site) return;
  _locked = !enable;
  UIContent::UiEnabled(key, enable);
}

}  // namespace Zund
