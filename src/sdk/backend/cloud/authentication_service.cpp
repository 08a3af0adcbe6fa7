/*
 * Turns the cloud's sign-in answers into one player id and one completion. Each Register method
 * first calls BeginAttempt, which starts the timer, then sends a request. The credential ways fall
 * back to SignInAnonymously, and a success from any way ends in FinishRegistration. The answers
 * and the timer share _inited: whichever sets it first ends the attempt, and the others then
 * return without effect.
 */
#include "sdk/backend/cloud/authentication_service.h"

#include "platform/cloud/games_service.h"
#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/social_manager.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;
using UserAnswer = CloudAnswer<CloudUser>;

void ReportFailure(std::string_view operation, const UserAnswer& answer) {
  LogAndReport(answer.Cancelled() ? fmt::format("{} was canceled.", operation)
                                  : fmt::format("{} encountered an error: {}", operation, answer.Error));
}

// Captures by value, because the answer can arrive after the caller's arguments are gone. Unlike a
// registration, a failure here reaches the callback as false.
CloudCompletion<CloudUser> LinkCompletion(std::string operation, std::string successText,
                                          std::string provider, IAuthenticationService::Completion callback) {
  return [=](const UserAnswer& answer) {
    if (answer.Completed()) {
      LogHelper::LogSdk(fmt::format("{}: {} ({})", successText, provider, answer.Result.UserId));
    } else {
      ReportFailure(operation, answer);
    }
    Call(callback, answer.Completed());
  };
}

}  // namespace

void CloudAuthenticationService::RegisterWithDeviceId(Completion callback) {
  BeginAttempt(callback);
  SignInAnonymously(callback);
}

void CloudAuthenticationService::RegisterWithPlayGames(Completion callback) {
  LogHelper::LogSdk("Logging in with Play Games");
  BeginAttempt(callback);
  // SocialManager::Instance must exist by now; AuthenticationManager tests it before choosing this
  // way.
  SignInWithCredential({GamesService::ANDROID_PROVIDER, SocialManager::Instance->AuthCode()}, callback);
}

void CloudAuthenticationService::RegisterWithGameCenter(Completion callback) {
  LogHelper::LogSdk("Logging in with Game Center");
  BeginAttempt(callback);
  Services::Get<GamesService>().RequestCredential(
      Guard([this, callback](const CloudAnswer<CloudCredential>& answer) {
        // The time-out may have ended the attempt while the credential was being fetched; going on
        // would sign in and call back a second time.
        if (_inited) return;
        if (answer.Completed()) return SignInWithCredential(answer.Result, callback);
        LogAndReport(answer.Cancelled() ? "GC Credential Task was canceled."
                                        : "GC Credential Task - Exception: " + answer.Error);
        SignInAnonymously(callback);
      }));
}

// An attempt and its fallback share this one time budget.
void CloudAuthenticationService::BeginAttempt(const Completion& callback) {
  // Both resets come before the new timer: a flag left true would make the new attempt ignore its
  // own answers, and an old timer left running could end it early.
  _inited = false;
  _timeOut.Stop();
  // With the default AuthTimeout of 6000 this is 6 seconds. If a credential is refused after 4 of
  // them, the anonymous fallback has 2 left.
  _timeOut = AfterReal(ToSeconds(CloudSettings().AuthTimeout), [this, callback] {
    if (std::exchange(_inited, true)) return;
    LogHelper::LogSdk("Timeout reached, so go offline");
    Call(callback, true);
  });
}

void CloudAuthenticationService::SignInAnonymously(const Completion& callback) {
  LogHelper::LogSdk("Logging in anonymously");
  Cloud().SignInAnonymously(Guard([this, callback](const UserAnswer& answer) {
    if (_inited) return;
    if (answer.Completed()) return FinishRegistration(answer.Result, callback);
    if (!answer.Cancelled()) LogHelper::LogSdk("Anonymous login was faulted");
    // The callback is not run here. The attempt stays open until the timer ends it, so the player
    // goes on offline after the rest of AuthTimeout.
    ReportFailure("Anonymous login", answer);
  }));
}

void CloudAuthenticationService::SignInWithCredential(const CloudCredential& credential,
                                                      const Completion& callback) {
  Cloud().SignIn(credential, Guard([this, callback](const UserAnswer& answer) {
                   if (_inited) return;
                   if (answer.Completed()) return FinishRegistration(answer.Result, callback);
                   ReportFailure("Credential sign-in", answer);
                   // A canceled sign-in falls back just as a failed one does, still under the
                   // timer that BeginAttempt started.
                   SignInAnonymously(callback);
                 }));
}

void CloudAuthenticationService::FinishRegistration(const CloudUser& user, const Completion& callback) {
  LogHelper::LogSdk(fmt::format("User signed in successfully: {} ({})", user.DisplayName, user.UserId));
  // Set before anything else is called, so that the timer, which is not stopped, finds the attempt
  // ended. The id is stored before the callback, which may already need it.
  _inited = true;
  PlayerManager::Instance->SetPlayerId(user.UserId);
  Call(callback, true);
}

void CloudAuthenticationService::LinkWithCredential(const CloudCredential& credential, Completion callback) {
  // Linking is no attempt: it leaves _inited and the timer alone, so the callback waits for as
  // long as the cloud takes to answer.
  Cloud().Link(credential, Guard(LinkCompletion("Link", "Credential linked successfully", credential.Provider,
                                                std::move(callback))));
}

void CloudAuthenticationService::Unlink(const std::string& provider, Completion callback) {
  Cloud().Unlink(provider,
                 Guard(LinkCompletion("Unlink", "Unlink successfully", provider, std::move(callback))));
}

}  // namespace KolbrinSdk
