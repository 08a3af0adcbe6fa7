#pragma once

#include "game/progression/tasks/task_model.h"

namespace Zund {

// The fifteen kinds of task; task_listeners.cpp says which events advance each. Parameters are read from Data
// when the task becomes active, and are saved in fields of their own.

// A kind that reads its Amount off the game, so that what was done before it became active counts.
class MeasuredTaskModel : public TaskModel {
 public:
  void InitializeTaskModel() override { UpdateProgress(0); }
  void UpdateProgress(double /*delta*/) final { Reach(Measure()); }

 private:
  virtual double Measure() const = 0;
};

// A kind that counts from 0 what happens while it is active.
class CountedTaskModel : public TaskModel {
 public:
  void InitializeTaskModel() override { Amount = 0; }
  std::string GetDescription() const override;
};

// About one site, whose building is the icon

class SiteTaskModel : public MeasuredTaskModel {
 public:
  static void Describe(Fields<SiteTaskModel>& fields);

  void InitializeTaskModel() override;
  std::string GetTaskIconName() const override;
  std::string GetSpriteAtlasName() const override { return "Buildings"; }

  std::string Site;
};

class AssignRunnerTaskModel final : public SiteTaskModel {
 public:
  static void Describe(Fields<AssignRunnerTaskModel>& fields);

  void InitializeTaskModel() override;
  std::string GetDescription() const override;

  std::string Runner;

 private:
  double Measure() const override;
};

class GetSiteLeveledTaskModel final : public SiteTaskModel {
 public:
  std::string GetDescription() const override;

 private:
  double Measure() const override;
};

class GetSiteUnlockedTaskModel final : public SiteTaskModel {
 public:
  void InitializeTaskModel() override;
  std::string GetDescription() const override;

 private:
  double Measure() const override;
};

// About one runner, whose portrait is the icon

class RunnerTaskModel : public MeasuredTaskModel {
 public:
  static void Describe(Fields<RunnerTaskModel>& fields);

  void InitializeTaskModel() override;
  std::string GetDescription() const override;
  std::string GetTaskIconName() const override { return Runner + "_icon"; }
  std::string GetSpriteAtlasName() const override { return "Runners"; }

  std::string Runner;
};

class LevelUpRunnerTaskModel final : public RunnerTaskModel {
  double Measure() const override;
};

class TierUpRunnerTaskModel final : public RunnerTaskModel {
  double Measure() const override;
};

// So many sites or runners at a level

class LevelCountTaskModel : public MeasuredTaskModel {
 public:
  static void Describe(Fields<LevelCountTaskModel>& fields);

  void InitializeTaskModel() override;
  std::string GetDescription() const override;

  int Level = 0;
};

class GetSomeSitesLeveledTaskModel final : public LevelCountTaskModel {
 public:
  std::string GetTaskIconName() const override { return "icon_big_buildinglevel"; }

 private:
  double Measure() const override;
};

class LevelUpSomeRunnersTaskModel final : public LevelCountTaskModel {
 public:
  std::string GetTaskIconName() const override { return "icon_big_runnerlevel"; }

 private:
  double Measure() const override;
};

// Other measures

// The sum of all site levels.
class GetAllSitesLevelTaskModel final : public MeasuredTaskModel {
 public:
  std::string GetDescription() const override;
  std::string GetTaskIconName() const override { return "icon_big_buildinglevel"; }

 private:
  double Measure() const override;
};

// The challenges won without a gap from the foot of the ladder.
class GetMissionsProgressTaskModel final : public MeasuredTaskModel {
 public:
  std::string GetDescription() const override;
  std::string GetTaskIconName() const override { return "icon_expedition"; }

 private:
  double Measure() const override;
};

class GetResourcePerSecondTaskModel final : public MeasuredTaskModel {
 public:
  std::string GetDescription() const override;
  std::string GetTaskIconName() const override;
  std::string GetProgress() const override;

 private:
  double Measure() const override;
};

// Counts

class GetResourceTaskModel final : public CountedTaskModel {
 public:
  static void Describe(Fields<GetResourceTaskModel>& fields);

  void InitializeTaskModel() override;
  std::string GetDescription() const override;
  std::string GetTaskIconName() const override;
  std::string GetProgress() const override;

  std::string ResourceKey;
};

class GetGearItemsTaskModel final : public CountedTaskModel {
 public:
  std::string GetTaskIconName() const override { return "icon_big_clothingget"; }
};

class UpgradeGearTaskModel final : public CountedTaskModel {
 public:
  std::string GetTaskIconName() const override { return "icon_big_clothingupgrade"; }
};

// It starts from the Amount of its definition.
class LevelUpRunnersSomeTimesTaskModel final : public CountedTaskModel {
 public:
  void InitializeTaskModel() override { UpdateProgress(0); }
  std::string GetTaskIconName() const override { return "icon_big_runnerlevel"; }
};

// Currency earned since it became active: the balance, less a base that spending lowers too.
class GetCurrencyTaskModel final : public CountedTaskModel {
 public:
  static constexpr char BASE_KEY[] = "InitialAmount";

  static void Describe(Fields<GetCurrencyTaskModel>& fields);

  void InitializeTaskModel() override;
  void UpdateProgress(double delta) override;
  std::string GetTaskIconName() const override;

  std::string CurrencyKey;

 private:
  int Balance() const;
};

}  // namespace Zund
