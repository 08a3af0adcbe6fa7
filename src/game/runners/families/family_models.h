#pragma once

#include "game/runners/roster/runner_model.h"

namespace KolbrinSdk {
class GameplayModifierModel;
}

namespace Zund {

// Decides who belongs to a family. This plain kind takes every runner.
class RunnerFilterModel : public Record {
 public:
  virtual bool RunnerBelongs(const RunnerModel& /*runner*/) const { return true; }
  // False for a name that is not in the roster.
  bool RunnerBelongs(const std::string& runnerName) const;
  // Those that belong, in their order.
  RunnerList GetRunners(RunnerList runners) const;
};

class TypeRunnerFilterModel final : public RunnerFilterModel {
 public:
  static void Describe(Fields<TypeRunnerFilterModel>& fields);

  using RunnerFilterModel::RunnerBelongs;
  bool RunnerBelongs(const RunnerModel& runner) const override {
    return static_cast<int>(runner.Type) == Type;
  }

  // A RunnerType.
  int Type = 0;
};

// Grants its bonus once Amount of the family's runners have reached Tier.
struct FamilyLevelModel {
  // A family's card looks at no more runners than this.
  static constexpr int MOST_RUNNERS = 5;
  static void Describe(Fields<FamilyLevelModel>& fields);

  int Amount = 0;
  int Tier = 0;
  std::shared_ptr<GameplayModifierModel> Bonus;
};

// A row of the table "families".
struct FamilyModel {
  static constexpr char TABLE[] = "families";
  static void Describe(Fields<FamilyModel>& fields);

  int Id = 0;
  std::shared_ptr<RunnerFilterModel> Filter;
  // In the order of activation.
  std::vector<FamilyLevelModel> Levels;
};

struct FamilyProgressModel {
  static void Describe(Fields<FamilyProgressModel>& fields);

  int Id = 0;
  // How many levels are active.
  int Level = 0;
};

}  // namespace Zund
