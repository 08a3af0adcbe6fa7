/*
 * Holds the settings of leagues, with their tiers and rewards, next to the league data of one
 * player.
 */
#pragma once

#include "sdk/backend/economy/transaction.h"

namespace KolbrinSdk {

struct LeagueTierReward {
  static void Describe(Fields<LeagueTierReward>& fields);

  float MinPercentage = 0;
  float MaxPercentage = 0;
  // Null unless the table names one, so check it before applying.
  std::shared_ptr<ITransaction> Reward;
};

struct LeagueTierModel {
  // The default of MaxPlayers; test for it before comparing a player count with MaxPlayers.
  static constexpr int NO_LIMIT = -1;

  static void Describe(Fields<LeagueTierModel>& fields);

  int Tier = 0;
  int MaxPlayers = NO_LIMIT;
  std::vector<LeagueTierReward> Rewards;
};

// The table "leagues".
struct LeagueModel {
  static void Describe(Fields<LeagueModel>& fields);

  std::vector<LeagueTierModel> Tiers;
  int Duration = 0;
};

// The player data "League".
struct PlayerLeagueModel {
  static void Describe(Fields<PlayerLeagueModel>& fields);

  std::string LeagueId;
  int LastPosition = -1;
  int LeagueTier = 0;
  int LastLeagueTier = 0;
};

}  // namespace KolbrinSdk
