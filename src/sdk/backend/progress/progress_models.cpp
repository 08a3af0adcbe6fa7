#include "sdk/backend/progress/progress_models.h"

namespace KolbrinSdk::Backend {

void LevelModel::Describe(Fields<LevelModel>& fields) {
  fields.Optional("WorldId", &LevelModel::WorldId)
      .Optional("LevelId", &LevelModel::LevelId)
      .Optional("LevelMilestones", &LevelModel::LevelMilestones)
      .Optional("Rewards", &LevelModel::Rewards)
      .Optional("Prereqs", &LevelModel::Prereqs)
      .Optional("CustomData", &LevelModel::CustomData);
}

void WorldModel::Describe(Fields<WorldModel>& fields) {
  fields.Optional("WorldId", &WorldModel::WorldId)
      .Optional("Levels", &WorldModel::Levels)
      .Optional("Prereqs", &WorldModel::Prereqs);
}

void LevelProgressModel::Describe(Fields<LevelProgressModel>& fields) {
  fields.Optional("WorldId", &LevelProgressModel::WorldId)
      .Optional("LevelId", &LevelProgressModel::LevelId)
      .Optional("Score", &LevelProgressModel::Score);
}

void WorldProgressModel::Describe(Fields<WorldProgressModel>& fields) {
  fields.Optional("WorldId", &WorldProgressModel::WorldId)
      .Optional("CurrentLevel", &WorldProgressModel::CurrentLevel)
      .Optional("LevelsProgress", &WorldProgressModel::LevelsProgress);
}

}  // namespace KolbrinSdk::Backend
