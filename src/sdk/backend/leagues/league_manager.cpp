/*
 * Creates a CloudLeagueService on the first load, reuses it later, and calls InitLeagues on every
 * load.
 */
#include "sdk/backend/leagues/league_manager.h"

#include "sdk/backend/leagues/league_service.h"

namespace KolbrinSdk {

REGISTER_TYPE(LeagueManager);

void LeagueManager::StartLoading() {
  if (!_leagueService) _leagueService = std::make_shared<CloudLeagueService>();
  _leagueService->InitLeagues();
  FinishedLoading(true);
}

}  // namespace KolbrinSdk
