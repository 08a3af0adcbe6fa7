#pragma once

#include "game/game.h"

namespace KolbrinSdk {
class ITransaction;
}

namespace Zund {

class RunModel;

// A production site: a row of the table "expedition_sites".
struct ExpeditionSiteModel {
  static constexpr char TABLE[] = "expedition_sites";
  static void Describe(Fields<ExpeditionSiteModel>& fields);

  int ExpeditionId = 0;
  // The site's name, which is also its generator's. It ends in "_" and the site's number, from 1.
  std::string Generator;
  // The scene anchor of its building.
  int Position = 0;
  // 1 to 12; it fixes the type of runner that the site takes.
  int Specialty = 0;
  // The runner level from which the site keeps producing without taps.
  int AutomationLevel = 0;
  int MaxLevel = 0;
  // It is unlocked by paying these points, or by winning this run.
  double UnlockCost = 0;
  std::shared_ptr<RunModel> UnlockRun;
};

using SiteList = std::vector<std::shared_ptr<ExpeditionSiteModel>>;

// The two halves of a site's name, such as "Clover_" and 3.
struct SiteName {
  // Nothing for a name that does not end in "_" and a number from 1.
  static std::optional<SiteName> Parse(std::string_view name);

  // The site that must be owned before this one.
  std::string Previous() const { return fmt::format("{}{}", Prefix, Number - 1); }
  std::string Next() const { return fmt::format("{}{}", Prefix, Number + 1); }

  std::string Prefix;
  int Number = 0;
};

// How often an expedition's floating chest comes, and what it holds.
struct AdHocModel {
  static void Describe(Fields<AdHocModel>& fields);

  // The wait for the next chest.
  float MinSeconds = 0;
  float MaxSeconds = 0;
  // The weights of the four rewards; only their ratios matter.
  float MinorProb = 0;
  float MajorResourceProb = 0;
  float MajorSoftProb = 0;
  float MajorHardProb = 0;
  // The rewards: seconds of production, or currency.
  float MinorResourceSeconds = 0;
  float MajorResourceSeconds = 0;
  int MajorSoftAmount = 0;
  int MajorHardAmount = 0;
  // The hard currency that doubles a soft reward.
  int ExtraRewardCost = 0;
};

// A row of the table "expeditions".
struct ExpeditionModel {
  static constexpr char TABLE[] = "expeditions";
  static void Describe(Fields<ExpeditionModel>& fields);

  // Its scene's name up to the first "_".
  std::string Theme() const { return Scene.substr(0, Scene.find('_')); }

  // From 1.
  int Id = 0;
  std::string Scene;
  // Filled when it becomes the current expedition.
  SiteList Sites;
  // The points that it starts with.
  double InitialCoins = 0;
  // For display only: the soft reset's effects do the multiplying.
  double Multiplier = 0;
  // The scene anchor of the camp; -1 for none.
  int CampSitePos = 0;
  AdHocModel AdHoc;
  // Paid on completion; may be null.
  std::shared_ptr<ITransaction> Reward;
};

// The site level from which a building shows one more prop: a row of the table "site_visual_upgrades".
struct SiteVisualUpgradeModel {
  static constexpr char TABLE[] = "site_visual_upgrades";
  static void Describe(Fields<SiteVisualUpgradeModel>& fields);

  // From 0, without gaps.
  int Id = 0;
  int Level = 0;
};

}  // namespace Zund
