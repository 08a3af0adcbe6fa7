/*
 * Maps the ad bonus table and the player's saved place to their fields, and draws a reward id by
 * weight.
 */
#include "game/liveops/ads/ad_multiplier_model.h"

#include "sdk/backend/title/title_tables.h"

namespace Zund {

REGISTER_TABLE(ad_production_multiplier, AdMultiplierModel);

void AdMultiplierReward::Describe(Fields<AdMultiplierReward>& fields) {
  fields.Required("Id", &AdMultiplierReward::Id)
      .Required("AdsNeeded", &AdMultiplierReward::AdsNeeded)
      .Required("Reward", &AdMultiplierReward::Reward)
      .Required("Probability", &AdMultiplierReward::Probability);
}

void AdMultiplierModel::Describe(Fields<AdMultiplierModel>& fields) {
  fields.Required("MaxAdsStacked", &AdMultiplierModel::MaxAdsStacked)
      .Required("AdBonusDuration", &AdMultiplierModel::AdBonusDuration)
      .Required("AdBonusMultiplier", &AdMultiplierModel::AdBonusMultiplier)
      .Required("Rewards", &AdMultiplierModel::Rewards);
}

int AdMultiplierModel::RewardIdAt(float share) const {
  float total = 0;
  // The weights need not add up to 1, as the share is scaled by their total.
  for (const AdMultiplierReward& reward : Rewards) total += reward.Probability;
  float sum = 0;
  int lastWithWeight = 0;
  for (const AdMultiplierReward& reward : Rewards) {
    sum += reward.Probability;
    // With weights 1 and 3, a share of 0.2 gives 0.8 and picks the first, while 0.25 gives exactly
    // 1 and picks the second. The strict comparison also passes over rewards of weight 0.
    if (share * total < sum) return reward.Id;
    if (reward.Probability > 0) lastWithWeight = reward.Id;
  }
  // Reached with a share of 1, which is below no sum.
  return lastWithWeight;
}

void AdMultiplierUserModel::Describe(Fields<AdMultiplierUserModel>& fields) {
  fields.Optional("Id", &AdMultiplierUserModel::Id)
      .Optional("AdsWatched", &AdMultiplierUserModel::AdsWatched)
      .NeverNegative();
}

}  // namespace Zund
