#include "sdk/backend/title/force_update_dialog.h"

#include "sdk/backend/title/title_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ForceUpdateDialog);

void ForceUpdateDialog::Describe(Fields<ForceUpdateDialog>& fields) {
  fields.Action("GoToStore", &ForceUpdateDialog::GoToStore);
}

void ForceUpdateDialog::GoToStore() { TitleManager::Instance->OpenStorePage(); }

}  // namespace KolbrinSdk
