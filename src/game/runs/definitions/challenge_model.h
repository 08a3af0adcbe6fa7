#pragma once

#include "game/runs/definitions/run_model.h"

namespace KolbrinSdk {
class ITransaction;
}

namespace Zund {

// A run of the challenge ladder, rated with up to three stars: a row of the table "mission_expeditions".
class ChallengeModel final : public RunModel {
 public:
  static constexpr char TABLE[] = "mission_expeditions";
  static constexpr int MAX_STARS = 3;
  // The player's counters of all stars, and of those that the last won challenge added.
  static constexpr char TOTAL_STARS_COUNTER[] = "CLStars";
  static constexpr char LAST_EARNED_STARS_COUNTER[] = "CLStarsLastEarned";

  static void Describe(Fields<ChallengeModel>& fields);

  // The player's counter of this challenge's stars.
  std::string StarsCounter() const { return fmt::format("C{}Stars", Id); }
  // The first star has index 0.
  int RewardForStar(int index) const { return index == 0 ? Reward1 : index == 1 ? Reward2 : Reward3; }

  // Soft currency
  int Reward1 = 0;
  int Reward2 = 0;
  int Reward3 = 0;
};

// A level of the ladder's daily reward: a row of the table "mission_daily_rewards".
struct ChallengeDailyRewardModel {
  static constexpr char TABLE[] = "mission_daily_rewards";
  static void Describe(Fields<ChallengeDailyRewardModel>& fields);

  // The seconds after which the reward stops growing, and the soft currency of each.
  int64_t MaxAcumulationDuration = 0;
  float AcumulationMultiplier = 0;
  int RequiredStars = 0;
};

// A milestone of the ladder: a row of the table "mission_global_rewards".
struct ChallengeGlobalRewardModel {
  static constexpr char TABLE[] = "mission_global_rewards";
  static void Describe(Fields<ChallengeGlobalRewardModel>& fields);

  int Stars = 0;
  std::shared_ptr<ITransaction> Reward;
};

using ChallengeList = std::vector<std::shared_ptr<ChallengeModel>>;

}  // namespace Zund
