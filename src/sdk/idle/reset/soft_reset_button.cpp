/*
 * Forwards the scene file's action "SoftReset" to the soft reset manager, and asks it for the
 * scene change too.
 */
#include "sdk/idle/reset/soft_reset_button.h"

#include "sdk/idle/reset/soft_reset_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(SoftResetButton);

void SoftResetButton::Describe(Fields<SoftResetButton>& fields) {
  fields.Action("SoftReset", &SoftResetButton::SoftReset);
}

void SoftResetButton::SoftReset() { SoftResetManager::Instance->SoftReset(true); }

}  // namespace KolbrinSdk
