#pragma once

#include "game/game.h"

namespace Zund {

class SkillModel;

enum class RarityType { COMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };
enum class RunnerType { CLEVER = 1, HEROIC = 2, BRAVE = 3 };

// A runner's definition: a row of the table "runners".
struct RunnerModel {
  using RunnerType = Zund::RunnerType;

  static constexpr char TABLE[] = "runners";
  static void Describe(Fields<RunnerModel>& fields);

  // The soft currency that leads from that level to the next.
  int LevelUpPrice(int level) const;

  std::string RunnerName;
  std::string Gender;
  RarityType Rarity{};

  // At level 1 and tier 1; the fraction of it that a level adds; the factor of a tier.
  double BaseSpeed = 0;
  double LevelUpSpeed = 0;
  double TierUpSpeed = 0;
  double BaseHP = 0;
  double LevelUpHP = 0;
  double TierUpHP = 0;

  // The run skill and the two specialty skills, and the levels at which each gains a rank.
  std::shared_ptr<SkillModel> Skill1;
  std::shared_ptr<SkillModel> Skill2;
  std::shared_ptr<SkillModel> Skill3;
  std::vector<int> Skill1Ranks;
  std::vector<int> Skill2Ranks;
  std::vector<int> Skill3Ranks;

  // The sites it may staff, and those on which its specialty skills act.
  RunnerType Type{};
  int Specialty = 0;

  // The production multiplier at level 1 and tier 1; the factor of a tier; what a level adds.
  double SiteCoinsBaseMultiplier = 0;
  double SiteCoinsTierUpMultiplier = 0;
  double SiteCoinsLevelUpMultiplier = 0;

  // The S-curve of level prices: its midpoint level, steepness and ceiling.
  double BCost = 0;
  double KCost = 0;
  double LCost = 0;
};

struct RunnerTier {
  static void Describe(Fields<RunnerTier>& fields);

  // The tokens that lead to the next tier.
  int TokenCost = 0;
  int MaxLevel = 0;
};

// A row of the table "runner_rarities".
struct RunnerRarityModel {
  static constexpr char TABLE[] = "runner_rarities";
  static void Describe(Fields<RunnerRarityModel>& fields);

  // Null for a tier that this rarity does not have.
  const RunnerTier* FindTier(int tier) const;

  int Rarity = 0;
  // The tier of a new runner, which the first entry of Tiers describes.
  int InitTier = 0;
  std::vector<RunnerTier> Tiers;
  // In the token exchange.
  int BuyingPrice = 0;
};

// The player's copy of a runner, or an enemy runner of a run.
struct RunnerUserModel {
  static void Describe(Fields<RunnerUserModel>& fields);

  std::string RunnerName;
  int Level = 0;
  int Tier = 0;
  // The instance ids of the gear worn; nothing for an empty slot.
  std::optional<std::string> HeadId;
  std::optional<std::string> LHandId;
  std::optional<std::string> RHandId;
  std::optional<std::string> BootsId;
};

using RunnerList = std::vector<std::shared_ptr<RunnerModel>>;
using UserRunnerList = std::vector<std::shared_ptr<RunnerUserModel>>;

}  // namespace Zund
