#pragma once

#include "game/game.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"

// The triggers that fire their "Other" models when the player has reached something.
namespace Zund {

// Looks at the player's state only once start-up and the offline catch-up have both finished, and then again
// after every catch-up.
class SettledStateTrigger : public TutorialTrigger {
 public:
  // Fires if the scene has settled and the state is reached.
  void Check();

 protected:
  void OnEnable() override;
  virtual void FireIfReached() = 0;

 private:
  bool _sceneReady = false;
  bool _offlineProcessed = false;
};

// While that task is complete and not yet claimed; its retriggers ask for the same. A player who gets there
// before the tutorial's first dependency is completed has no need of that one, which is skipped.
class OnTaskCompletedTrigger final : public SettledStateTrigger {
 public:
  static void Describe(Fields<OnTaskCompletedTrigger>& fields);

  void Retrigger(const std::string& tutorialId, const std::string& stageName) override;
  void Retrigger(const std::string& tutorialId) override;

  int TaskId = 0;

 private:
  void OnEnable() override;
  void FireIfReached() override;
  void TaskCompleted();
  bool IsTaskComplete() const;
};

class OnTaskCollectedTrigger final : public TutorialTrigger {
 public:
  static void Describe(Fields<OnTaskCollectedTrigger>& fields);

  int TaskId = 0;

 private:
  void OnEnable() override;
};

// The site has that level, or a higher one.
class OnSiteLevelTrigger final : public SettledStateTrigger {
 public:
  static void Describe(Fields<OnSiteLevelTrigger>& fields);

  std::string Site;
  int Level = 0;

 private:
  void OnEnable() override;
  void FireIfReached() override;
};

// That story dialog has been played, now or in an earlier launch.
class OnDialogEndedTrigger : public SettledStateTrigger {
 public:
  static void Describe(Fields<OnDialogEndedTrigger>& fields);

  int DialogSegmentId = 0;

 protected:
  void OnEnable() override;
  virtual void DialogEnded(int segmentId);

 private:
  void FireIfReached() override { DialogEnded(DialogSegmentId); }
};

// A change of the balance leaves enough to pay for the site, which is the next to unlock.
class OnCoinsToUnlockSiteTrigger final : public TutorialTrigger {
 public:
  static void Describe(Fields<OnCoinsToUnlockSiteTrigger>& fields);

  std::string Site;

 private:
  void OnEnable() override;
  void LookUpPrice();
  void BalanceChanged();
  void Check();

  double _coins = 0;
  // Nothing before start-up has finished, and for a site that this expedition lacks.
  std::optional<double> _coinsNeeded;
};

}  // namespace Zund
