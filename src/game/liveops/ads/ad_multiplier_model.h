#pragma once

#include "game/game.h"
#include "sdk/backend/economy/transaction.h"

namespace Zund {

// A reward that the track may draw.
struct AdMultiplierReward {
  static void Describe(Fields<AdMultiplierReward>& fields);

  int Id = 0;
  int AdsNeeded = 0;
  std::shared_ptr<ITransaction> Reward;
  // Its weight in the draw.
  float Probability = 0;
};

// The table "ad_production_multiplier".
struct AdMultiplierModel {
  static void Describe(Fields<AdMultiplierModel>& fields);

  // The id of the reward at `share` (0 to 1, both included) of the total weight; 0 when none has weight.
  int RewardIdAt(float share) const;

  int MaxAdsStacked = 0;
  // Seconds.
  int AdBonusDuration = 0;
  int AdBonusMultiplier = 0;
  std::vector<AdMultiplierReward> Rewards;
};

// The player's place on the track: the reward now on it, and the paid videos counted towards it.
struct AdMultiplierUserModel {
  static void Describe(Fields<AdMultiplierUserModel>& fields);

  int Id = 0;
  int AdsWatched = 0;
};

}  // namespace Zund
