/*
 * Binds the fields of the runner, rarity and player records to their names in the data, and holds
 * two calculations on them. LevelUpPrice turns a runner's three cost figures into a rounded price,
 * and FindTier turns a tier number into an entry of its rarity's list.
 */
#include "game/runners/roster/runner_model.h"

#include <cmath>

#include "game/runners/roster/skill_model.h"

namespace Zund {

namespace {

// Every level price is a multiple of this.
constexpr double PRICE_STEP = 5;

}  // namespace

int RunnerModel::LevelUpPrice(int level) const {
  // The price follows an S-curve: LCost is its ceiling, BCost the level at which half of that is
  // reached, and KCost its steepness. With 1000, 50 and 0.1, level 50 costs 500, and level 60
  // gives about 731, or 146.2 steps, which rounds to 730. Dividing by the step first makes the
  // rounding work in whole steps: 12.5 is 2.5 steps and becomes 10.
  const double steps = LCost / (1 + std::exp(-KCost * (level - BCost))) / PRICE_STEP;
  // An exact half goes to the even neighbour.
  return static_cast<int>(std::nearbyint(steps) * PRICE_STEP);
}

void RunnerModel::Describe(Fields<RunnerModel>& fields) {
  fields.Required("RunnerName", &RunnerModel::RunnerName)
      .Required("Gender", &RunnerModel::Gender)
      .Required("Rarity", &RunnerModel::Rarity)
      .Required("BaseSpeed", &RunnerModel::BaseSpeed)
      .Required("LevelUpSpeed", &RunnerModel::LevelUpSpeed)
      .Required("TierUpSpeed", &RunnerModel::TierUpSpeed)
      .Required("BaseHP", &RunnerModel::BaseHP)
      .Required("LevelUpHP", &RunnerModel::LevelUpHP)
      .Required("TierUpHP", &RunnerModel::TierUpHP)
      .Required("Skill1", &RunnerModel::Skill1)
      .Required("Skill2", &RunnerModel::Skill2)
      .Required("Skill3", &RunnerModel::Skill3)
      .Optional("Skill1Ranks", &RunnerModel::Skill1Ranks)
      .Optional("Skill2Ranks", &RunnerModel::Skill2Ranks)
      .Optional("Skill3Ranks", &RunnerModel::Skill3Ranks)
      .Required("Type", &RunnerModel::Type)
      .Required("Specialty", &RunnerModel::Specialty)
      .Required("SiteCoinsBaseMultiplier", &RunnerModel::SiteCoinsBaseMultiplier)
      .Required("SiteCoinsTierUpMultiplier", &RunnerModel::SiteCoinsTierUpMultiplier)
      .Required("SiteCoinsLevelUpMultiplier", &RunnerModel::SiteCoinsLevelUpMultiplier)
      .Required("BCost", &RunnerModel::BCost)
      .Required("KCost", &RunnerModel::KCost)
      .Required("LCost", &RunnerModel::LCost);
}

void RunnerTier::Describe(Fields<RunnerTier>& fields) {
  fields.Optional("TokenCost", &RunnerTier::TokenCost).Required("MaxLevel", &RunnerTier::MaxLevel);
}

void RunnerRarityModel::Describe(Fields<RunnerRarityModel>& fields) {
  fields.Required("Rarity", &RunnerRarityModel::Rarity)
      .Required("InitTier", &RunnerRarityModel::InitTier)
      .Required("Tiers", &RunnerRarityModel::Tiers)
      .Required("BuyingPrice", &RunnerRarityModel::BuyingPrice);
}

const RunnerTier* RunnerRarityModel::FindTier(int tier) const {
  // Tiers starts at InitTier, not at zero: with InitTier 3, tier 3 is entry 0 and tier 5 is entry
  // 2. The subtraction is done in 64 bits so that extreme values cannot overflow. The pointer
  // returned is into Tiers and lasts only while that list is unchanged.
  const int64_t index = int64_t{tier} - InitTier;
  return index >= 0 && index < Count(Tiers) ? &Tiers[index] : nullptr;
}

void RunnerUserModel::Describe(Fields<RunnerUserModel>& fields) {
  fields.Required("RunnerName", &RunnerUserModel::RunnerName)
      .RefersTo("runner")
      .Required("Level", &RunnerUserModel::Level)
      .NeverNegative()
      .Required("Tier", &RunnerUserModel::Tier)
      .NeverNegative()
      .Optional("HeadId", &RunnerUserModel::HeadId)
      .Optional("LHandId", &RunnerUserModel::LHandId)
      .Optional("RHandId", &RunnerUserModel::RHandId)
      .Optional("BootsId", &RunnerUserModel::BootsId);
}

}  // namespace Zund
