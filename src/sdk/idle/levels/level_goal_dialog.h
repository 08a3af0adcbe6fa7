#pragma once

#include "sdk/idle/levels/level_manager.h"

namespace KolbrinSdk {

class ProgressBar;
struct SavedStatModel;

// Shows the way to the goal of the idle level, and a claim button once it is passed.
class LevelGoalDialog : public Component {
 public:
  static void Describe(Fields<LevelGoalDialog>& fields);

  static inline Event<> OnLevelGoalReached;
  static inline Event<> OnLevelGoalClaimed;

  // Does nothing until the goal has been passed.
  void ClaimLevel(const LevelManager::RewardCallback& callback, int forLevel = LevelManager::CURRENT_LEVEL);

 protected:
  void OnEnable() override;
  virtual void Initialize();
  virtual void SetLabelValue();
  virtual void UpdateLevelGoal();

  Ref<ProgressBar> LevelProgress;
  Ref<Node> ClaimLevelButton;
  std::string NumberFormatterName = "default";

 private:
  void OnUpdate() override;
  void ClaimCurrentLevel() { ClaimLevel({}); }

  std::shared_ptr<SavedStatModel> _progress;
  double _goal = 0;
  // The score and goal on display.
  std::optional<std::pair<double, double>> _shown;
  bool _claimPending = false;
};

}  // namespace KolbrinSdk
