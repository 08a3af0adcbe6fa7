/*
 * Answers both requests with one fixed local user, once the network has been asked what trouble
 * applies to them.
 */
#include "platform/cloud/embedded_games_service.h"

#include "platform/cloud/embedded_answer.h"

namespace Platform {
namespace {

constexpr const char* LOCAL_USER = "local_user";

}  // namespace

void EmbeddedGamesService::Authenticate(std::function<void(bool, const std::string&)> done) {
  // The result type is spelled out because the last lambda returns a C string, not a std::string.
  AnswerLater<std::string>(
      _network->TroubleOf(Request::GamesService),
      [done = std::move(done)](const auto& code) { done(code.Completed(), code.Result); },
      [] { return LOCAL_USER; });
}

void EmbeddedGamesService::RequestCredential(CloudCompletion<CloudCredential> done) {
  AnswerLater(_network->TroubleOf(Request::GamesService), std::move(done),
              [] { return CloudCredential{IOS_PROVIDER, LOCAL_USER}; });
}

}  // namespace Platform
