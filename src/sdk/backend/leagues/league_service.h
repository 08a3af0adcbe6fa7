#pragma once

#include "sdk/backend/leagues/league_models.h"

namespace KolbrinSdk {

class ILeagueService {
 public:
  virtual ~ILeagueService() = default;

  virtual void InitLeagues() = 0;
};

// Finds the player's league: the stored one, or else the least populated of the cloud collection "leagues".
// The choice is kept in memory only.
class CloudLeagueService final : public ILeagueService, public Owner {
 public:
  void InitLeagues() override;
  // Leagues go no further than the first choice, so there is nothing to fetch.
  void GetLeague() {}

  // Null while the player has no league.
  std::shared_ptr<const PlayerLeagueModel> PlayerLeague() const { return _playerLeagueModel; }
  // The chosen league's document.
  const Value& League() const { return _league; }

 private:
  void ChooseInitialLeague();
  void JoinLeastPopulated(const std::vector<std::string>& documents);

  std::shared_ptr<PlayerLeagueModel> _playerLeagueModel;
  Value _league;
};

}  // namespace KolbrinSdk
