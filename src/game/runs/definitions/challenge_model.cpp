/*
 * Ties the stored names of challenges and their daily and global rewards to the fields of the
 * models.
 */
#include "game/runs/definitions/challenge_model.h"

#include "sdk/backend/economy/transaction.h"

namespace Zund {

REGISTER_TYPE(ChallengeModel);

void ChallengeModel::Describe(Fields<ChallengeModel>& fields) {
  // The fields of a plain run come first, then one reward per star: RewardForStar(0) reads Reward1
  // and RewardForStar(2) reads Reward3.
  fields.Base<RunModel>()
      .Required("Reward1", &ChallengeModel::Reward1)
      .Required("Reward2", &ChallengeModel::Reward2)
      .Required("Reward3", &ChallengeModel::Reward3);
}

void ChallengeDailyRewardModel::Describe(Fields<ChallengeDailyRewardModel>& fields) {
  // RequiredStars may be left out, and its default is 0.
  fields.Required("MaxAcumulationDuration", &ChallengeDailyRewardModel::MaxAcumulationDuration)
      .Required("AcumulationMultiplier", &ChallengeDailyRewardModel::AcumulationMultiplier)
      .Optional("RequiredStars", &ChallengeDailyRewardModel::RequiredStars);
}

void ChallengeGlobalRewardModel::Describe(Fields<ChallengeGlobalRewardModel>& fields) {
  fields.Required("Stars", &ChallengeGlobalRewardModel::Stars)
      .Required("Reward", &ChallengeGlobalRewardModel::Reward);
}

}  // namespace Zund
