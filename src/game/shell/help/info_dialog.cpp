#include "game/shell/help/info_dialog.h"

#include "engine/ui/label.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"

namespace Zund {

REGISTER_TYPE(InfoDialog);
REGISTER_TYPE(InfoButton);

void InfoDialog::Describe(Fields<InfoDialog>& fields) {
  fields.Required("Description", &InfoDialog::Description).Action("Close", &InfoDialog::Close);
}

void InfoDialog::Populate(const std::string& key) { Description->SetText(Localization::Get(key)); }

void InfoDialog::Close() { PanelsEvents::Back(GetNode()->GetInParents<PanelsManager>()->ID); }

void InfoButton::Describe(Fields<InfoButton>& fields) {
  fields.Required("Key", &InfoButton::Key)
      .RefersTo("text")
      .Optional("PanelsManagerId", &InfoButton::PanelsManagerId)
      .Action("Show", &InfoButton::Show);
}

void InfoButton::Show() { InfoHelper::ShowInfo(Key, PanelsManagerId); }

void InfoHelper::ShowInfo(const std::string& key, int pmId) {
  PanelsEvents::Show<InfoDialog>(
      "InfoDialog", PanelBehavior::KeepActive, [key](InfoDialog& dialog) { dialog.Populate(key); }, pmId);
}

}  // namespace Zund
