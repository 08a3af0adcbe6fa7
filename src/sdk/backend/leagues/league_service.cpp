/*
 * Gives the player a league at start: a stored one is taken as it is, and without one the cloud
 * collection is queried and a league may be joined. The first configured tier decides whether full
 * leagues are filtered out and whether joining is left to chance. The query's answer arrives in a
 * callback, so the player can still be without a league when InitLeagues returns.
 */
#include "sdk/backend/leagues/league_service.h"

#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"

namespace KolbrinSdk {
namespace {

constexpr const char* LEAGUES = "leagues";
constexpr const char* PLAYERS_FIELD = "Players";
constexpr float CHANCE_TO_JOIN_LIMITED_LEAGUE = 0.7f;

}  // namespace

void CloudLeagueService::InitLeagues() {
  _playerLeagueModel = StoredData::Read<PlayerLeagueModel>("League");
  if (!_playerLeagueModel) ChooseInitialLeague();
}

void CloudLeagueService::ChooseInitialLeague() {
  const auto table = ConfigHelper::LoadConfig<LeagueModel>(LEAGUES);
  if (!table || table->Tiers.empty()) return;
  const int maxPlayers = table->Tiers.front().MaxPlayers;
  const bool isLimited = maxPlayers != LeagueTierModel::NO_LIMIT;
  const auto filter =
      isLimited ? std::optional(Platform::BelowFilter{PLAYERS_FIELD, maxPlayers}) : std::nullopt;
  Cloud().QueryDocuments(LEAGUES, filter,
                         Guard([this, isLimited](const CloudAnswer<std::vector<std::string>>& answer) {
                           if (!answer.Completed())
                             return LogAndReport("The leagues could not be listed: " + answer.Error);
                           // An unlimited league is joined without a roll; for a limited one, a
                           // roll of 0.7 or more leaves the player without a league.
                           if (!isLimited || Random::Float() < CHANCE_TO_JOIN_LIMITED_LEAGUE)
                             JoinLeastPopulated(answer.Result);
                         }));
}

void CloudLeagueService::JoinLeastPopulated(const std::vector<std::string>& documents) {
  std::optional<int> fewest;
  for (const std::string& json : documents) {
    const auto league = JsonHelper::DesarializeObject<Value>(json);
    const auto players = league ? Text::ToInt((*league)[PLAYERS_FIELD].ToText()) : std::nullopt;
    // A document without a readable player count is passed over, and on a tie the earlier one
    // stays: counts 8, 3, 3 pick the second.
    if (!players || (fewest && *fewest <= *players)) continue;
    fewest = players;
    _league = *league;
  }
  if (!fewest) return;
  _playerLeagueModel = std::make_shared<PlayerLeagueModel>(
      PlayerLeagueModel{.LeagueId = _league["Id"].ToText(), .LastLeagueTier = -1});
}

}  // namespace KolbrinSdk
