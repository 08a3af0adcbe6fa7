/*
 * Decides which trouble a request meets, and puts answers off through the launch owner.
 */
#include "platform/network.h"

#include "engine/core.h"

namespace Platform {

Trouble Network::TroubleOf(Request request) const {
  const bool staysOnDevice = request == Request::ComponentCheck || request == Request::ConfigActivation;
  // Comes before the lookup, so an unreachable network overrides what Disturb set for the request,
  // its delay included.
  if (!_isReachable && !staysOnDevice) return {Fault::Failure};
  const auto found = _troubles.find(request);
  return found == _troubles.end() ? Trouble{} : found->second;
}

void PostAfter(std::function<void()> answer, float delaySeconds) {
  if (delaySeconds > 0) {
    Engine::LaunchOwner().AfterReal(delaySeconds, std::move(answer));
  } else {
    Engine::LaunchOwner().Post(std::move(answer));
  }
}

}  // namespace Platform
