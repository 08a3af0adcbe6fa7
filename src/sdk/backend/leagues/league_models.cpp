/*
 * Describes the fields of the league tables and of the player's own league data. The table nests:
 * a league holds tiers, and a tier holds rewards.
 */
#include "sdk/backend/leagues/league_models.h"

#include "sdk/backend/title/title_tables.h"

namespace KolbrinSdk {

REGISTER_TABLE(leagues, LeagueModel);

// Every field is optional, so a reward entry may leave Reward null.
void LeagueTierReward::Describe(Fields<LeagueTierReward>& fields) {
  fields.Optional("MinPercentage", &LeagueTierReward::MinPercentage)
      .Optional("MaxPercentage", &LeagueTierReward::MaxPercentage)
      .Optional("Reward", &LeagueTierReward::Reward);
}

void LeagueTierModel::Describe(Fields<LeagueTierModel>& fields) {
  fields.Optional("Tier", &LeagueTierModel::Tier)
      .Optional("MaxPlayers", &LeagueTierModel::MaxPlayers)
      .Optional("Rewards", &LeagueTierModel::Rewards);
}

// Only Tiers must be given; without a Duration it stays 0.
void LeagueModel::Describe(Fields<LeagueModel>& fields) {
  fields.Required("Tiers", &LeagueModel::Tiers).Optional("Duration", &LeagueModel::Duration);
}

// Missing fields keep their defaults, such as LastPosition -1.
void PlayerLeagueModel::Describe(Fields<PlayerLeagueModel>& fields) {
  fields.Optional("LeagueId", &PlayerLeagueModel::LeagueId)
      .Optional("LastPosition", &PlayerLeagueModel::LastPosition)
      .Optional("LeagueTier", &PlayerLeagueModel::LeagueTier)
      .Optional("LastLeagueTier", &PlayerLeagueModel::LastLeagueTier);
}

}  // namespace KolbrinSdk
