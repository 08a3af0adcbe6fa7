#pragma once

#include <memory>

#include "platform/cloud/games_service.h"

namespace Platform {

class Network;

// A games service with one user, whoever owns the data folder.
class EmbeddedGamesService final : public GamesService {
 public:
  explicit EmbeddedGamesService(std::shared_ptr<Network> network) : _network(std::move(network)) {}

  void Authenticate(std::function<void(bool success, const std::string& authCode)> done) override;
  void RequestCredential(CloudCompletion<CloudCredential> done) override;

 private:
  std::shared_ptr<Network> _network;
};

}  // namespace Platform
