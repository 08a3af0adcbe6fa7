/*
 * Authenticates with the games service, keeps the answer and then reports loading as finished.
 */
#include "sdk/core/setup/social_manager.h"

#include "platform/cloud/games_service.h"

namespace KolbrinSdk {

REGISTER_TYPE(SocialManager);

void SocialManager::StartLoading() {
  Services::Get<Platform::GamesService>().Authenticate(
      Guard([this](bool success, const std::string& authCode) {
        // Set first, so that FinishAuthenticate already finds the code in place.
        _authCode = authCode;
        FinishAuthenticate(success);
      }));
}

void SocialManager::FinishAuthenticate(bool success) {
  _authenticated = success;
  FinishedLoading(true);
}

}  // namespace KolbrinSdk
