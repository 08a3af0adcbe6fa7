#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

class ILeagueService;

// The loading step that looks for the player's league. It does not wait for the answer.
class LeagueManager : public LoadableSingleton<LeagueManager> {
 public:
  void StartLoading() override;

 private:
  std::shared_ptr<ILeagueService> _leagueService;
};

}  // namespace KolbrinSdk
