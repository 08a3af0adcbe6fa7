#pragma once

#include "sdk/backend/economy/transaction.h"
#include "sdk/core/prerequisites/prerequisite.h"

// A namespace of their own, as the idle engine has a LevelModel too.
namespace KolbrinSdk::Backend {

// A row of the table "world_levels".
struct LevelModel {
  static void Describe(Fields<LevelModel>& fields);

  int WorldId = 0;
  int LevelId = 0;
  std::vector<int> LevelMilestones;
  TransactionList Rewards;
  PrerequisiteList Prereqs;
  TextMap<std::string> CustomData;
};

using LevelList = std::vector<std::shared_ptr<LevelModel>>;

// A row of the table "worlds".
struct WorldModel {
  static void Describe(Fields<WorldModel>& fields);

  int WorldId = 0;
  LevelList Levels{};
  PrerequisiteList Prereqs{};
};

using WorldList = std::vector<std::shared_ptr<WorldModel>>;

struct LevelProgressModel {
  static void Describe(Fields<LevelProgressModel>& fields);

  int WorldId = 0;
  int LevelId = 0;
  int Score = 0;
};

using LevelProgressList = std::vector<std::shared_ptr<LevelProgressModel>>;

// An element of the player data "progress".
struct WorldProgressModel {
  static void Describe(Fields<WorldProgressModel>& fields);

  int WorldId = 0;
  int CurrentLevel = 0;
  LevelProgressList LevelsProgress{};
};

using WorldProgressList = std::vector<std::shared_ptr<WorldProgressModel>>;

}  // namespace KolbrinSdk::Backend
