#pragma once

#include <functional>
#include <string>

#include "platform/cloud/cloud_backend.h"

namespace Platform {

// The platform's own account of the local user. Answers come on a later frame.
class GamesService {
 public:
  // The provider names under which the cloud back end knows the two platforms' games services.
  static constexpr const char* ANDROID_PROVIDER = "android_games";
  static constexpr const char* IOS_PROVIDER = "ios_games";

  virtual ~GamesService() = default;

  // Signs the local user in. The authorisation code lets the cloud back end do the same.
  virtual void Authenticate(std::function<void(bool success, const std::string& authCode)> done) = 0;

  // The other platform's games service hands out a whole credential instead of a code.
  virtual void RequestCredential(CloudCompletion<CloudCredential> done) = 0;
};

}  // namespace Platform
