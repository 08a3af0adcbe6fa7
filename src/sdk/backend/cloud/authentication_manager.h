#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

class IAuthenticationService;

// The loading step that signs the player in: through the games service when that knows the user, else
// anonymously.
class AuthenticationManager : public LoadableSingleton<AuthenticationManager> {
 public:
  static void Describe(Fields<AuthenticationManager>& fields);

  void StartLoading() override;
  void RegisterSuccess(bool success);

  // For authoring tools; the game does not read it.
  bool UseDeviceIdInEditor = true;

 private:
  std::shared_ptr<IAuthenticationService> _authenticationService;
};

}  // namespace KolbrinSdk
