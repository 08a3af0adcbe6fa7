#pragma once

#include "platform/cloud/cloud_backend.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// Signs the player in and gives the PlayerManager the id.
class IAuthenticationService {
 public:
  using Completion = std::function<void(bool)>;

  virtual ~IAuthenticationService() = default;

  virtual void RegisterWithDeviceId(Completion callback) = 0;
  virtual void RegisterWithPlayGames(Completion callback) = 0;
  virtual void RegisterWithGameCenter(Completion callback) = 0;
};

// Sign-in with the cloud. A games-service attempt that fails falls back to the anonymous one. Every attempt
// ends with true: signed in, or offline and without an id once AuthTimeout has passed.
class CloudAuthenticationService final : public IAuthenticationService, public Owner {
 public:
  void RegisterWithDeviceId(Completion callback) override;
  void RegisterWithPlayGames(Completion callback) override;
  void RegisterWithGameCenter(Completion callback) override;

  // Other ways for the signed-in user to sign in
  void LinkWithCredential(const Platform::CloudCredential& credential, Completion callback);
  void Unlink(const std::string& provider, Completion callback);

 private:
  void SignInAnonymously(const Completion& callback);
  void SignInWithCredential(const Platform::CloudCredential& credential, const Completion& callback);
  void FinishRegistration(const Platform::CloudUser& user, const Completion& callback);
  void BeginAttempt(const Completion& callback);

  // The attempt has ended, by success or by the time-out.
  bool _inited = false;
  RoutineHandle _timeOut;
};

}  // namespace KolbrinSdk
