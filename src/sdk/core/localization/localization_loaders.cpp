/*
 * Both loaders start a dictionary load for the preferred language and pass a guarded
 * FinishedLoading as the callback that ends their step.
 */
#include "sdk/core/localization/localization_loaders.h"

#include "sdk/backend/localization/localization_service.h"
#include "sdk/core/localization/localization.h"

namespace KolbrinSdk {

REGISTER_TYPE(LocalizationLoader);
REGISTER_TYPE(RemoteLocalizationLoader);

void LocalizationLoader::StartLoading() {
  Localization::LoadDictionary(Localization::PreferredLanguage(), Guard(&ILoadable::FinishedLoading));
}

void RemoteLocalizationLoader::StartLoading() {
  // A service that was set beforehand is kept.
  if (!Service) Service = Services::Find<ILocalizationService>();
  Localization::LoadRemoteDictionary(Localization::PreferredLanguage(), Guard(&ILoadable::FinishedLoading));
}

}  // namespace KolbrinSdk
