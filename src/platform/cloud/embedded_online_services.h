#pragma once

#include <memory>

namespace Platform {

class Network;

// Binds, for this launch, the services that need no set-up: Network, CloudDatabase (in the data folder),
// CloudBackend, CrashReporter, GamesService, HttpClient, NotificationCenter, AdMediation, Store and
// analytics.
void BindEmbeddedOnlineServices(std::shared_ptr<Network> network);

}  // namespace Platform
