#pragma once

#include "sdk/backend/economy/transaction.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// The table "levels".
struct LevelModel {
  static void Describe(Fields<LevelModel>& fields);

  // The goal of level 0, and its factor per level.
  double LevelBase = 0;
  double LevelGrowth = 0;
  double HardResetLevelBase = 0;
  double HardResetLevelGrowth = 0;
  // By level.
  TransactionList LevelRewards;
};

// Idle levels: the points that the player earns count towards a goal, which grows with each level claimed.
class LevelManager : public LoadableSingleton<LevelManager> {
 public:
  using RewardCallback = std::function<void(const TransactionResultModel& grantedReward)>;
  static constexpr int CURRENT_LEVEL = -1;

  static inline Event<> OnNewLevelReached;

  void StartLoading() override;

  const LevelModel& GetLevelModel() const { return _model; }
  double GetLevelGoal(int forLevel = CURRENT_LEVEL) const;
  // Null for a level without a reward.
  std::shared_ptr<ITransaction> GetRewardForCurrentLevel() const;
  std::shared_ptr<ITransaction> GetRewardForLevel(int level) const;

  // Goes up one level. Only a level that was never claimed before pays: its goal in points, and the reward of
  // `forLevel`, if it has one, whose result goes to the callback.
  void ClaimLevel(const RewardCallback& callback, int forLevel = CURRENT_LEVEL);

 private:
  void EarningsChanged(const std::string& resourceName, double delta);

  LevelModel _model;
};

}  // namespace KolbrinSdk
