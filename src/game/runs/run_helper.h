#pragma once

#include "game/runs/definitions/run_model.h"
#include "sdk/backend/economy/transaction.h"

namespace Zund {

// Where whoever starts a run leaves it for the run controller. What is stored stays after the run, so that a
// retry can load it again.
class RunHelper {
 public:
  // Nothing when the win pays nothing.
  using Reward = std::optional<TransactionResultModel>;
  using RunWon = std::function<Reward()>;

  static inline Event<> OnRunSet;

  // The run to play
  static void SetRun(std::shared_ptr<RunModel> run, RunWon runWon, std::string unlockingSite = {});
  // Null before the first SetRun.
  static std::shared_ptr<RunModel> ActiveRun();
  static bool IsChallenge();
  // Empty for a challenge.
  static std::string SiteToUnlock();

  // Winning it
  static Reward HandleRunWon();
  // The RunWon of a site's unlock run, and that of a challenge.
  static Reward WonUnlockingSite();
  static Reward CompleteChallenge();
  // The milestones that the last won challenge paid.
  static Reward GetChallengeGlobalReward();
  static void SetChallengeGlobalReward(Reward reward);

  // Its dangers, under the player's modifiers of this moment
  static double GetMonsterSpeed();
  static double GetMonsterDamage();
  static double GetTrapDifficulty();
  static double GetTrapDamage();
};

}  // namespace Zund
