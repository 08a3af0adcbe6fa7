#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Signs the local user in to the platform's games service. Start-up goes on whatever the answer.
class SocialManager : public LoadableSingleton<SocialManager> {
 public:
  void StartLoading() override;

  bool Authenticated() const { return _authenticated; }
  // What the cloud back end needs to sign in the same user.
  const std::string& AuthCode() const { return _authCode; }

 protected:
  virtual void FinishAuthenticate(bool success);

 private:
  std::string _authCode;
  bool _authenticated = false;
};

}  // namespace KolbrinSdk
