/*
 * Signs the player in as one step of loading. StartLoading picks the games-service or the device
 * way, and the service's answer comes back through RegisterSuccess, which ends the step.
 */
#include "sdk/backend/cloud/authentication_manager.h"

#include "sdk/backend/cloud/authentication_service.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/social_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(AuthenticationManager);

void AuthenticationManager::Describe(Fields<AuthenticationManager>& fields) {
  fields.Base<ILoadable>().Optional("UseDeviceIdInEditor", &AuthenticationManager::UseDeviceIdInEditor);
}

void AuthenticationManager::StartLoading() {
  LogHelper::LogSdk("Authenticating Player...");
  if (!_authenticationService) _authenticationService = std::make_shared<CloudAuthenticationService>();
  const auto finish = Guard(&AuthenticationManager::RegisterSuccess);
  // RegisterWithPlayGames reads the auth code from SocialManager::Instance without a null test, so
  // both conditions must hold before that branch is taken.
  if (SocialManager::Instance && SocialManager::Instance->Authenticated()) {
    _authenticationService->RegisterWithPlayGames(finish);
  } else {
    _authenticationService->RegisterWithDeviceId(finish);
  }
}

void AuthenticationManager::RegisterSuccess(bool success) {
  LogHelper::LogSdk(fmt::format("Authenticating {}", success ? "True" : "False"));
  FinishedLoading(success);
}

}  // namespace KolbrinSdk
