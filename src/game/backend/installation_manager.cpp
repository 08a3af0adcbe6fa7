/*
 * Completes its loading step as soon as it starts, hiding the button first if the scene has set
 * one.
 */
#include "game/backend/installation_manager.h"

namespace Zund {

REGISTER_TYPE(InstallationManager);

void InstallationManager::Describe(Fields<InstallationManager>& fields) {
  fields.Base<ILoadable>()
      .Optional("Button", &InstallationManager::Button)
      .Optional("WaitForId", &InstallationManager::WaitForId);
}

void InstallationManager::Continue() {
  if (Button) Button->SetActive(false);
  FinishedLoading(true);
}

}  // namespace Zund
