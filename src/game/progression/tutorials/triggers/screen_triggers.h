#pragma once

#include "game/game.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"

// The triggers that fire their "Other" models when something happens on a screen.
namespace Zund {

// That expedition is there to be played: at start-up, once the offline earnings are settled, and after its
// intro.
class OnExpeditionReadyTrigger : public TutorialTrigger {
 public:
  static void Describe(Fields<OnExpeditionReadyTrigger>& fields);

  int Expedition = 0;

 private:
  void OnEnable() override;
  void FireIfReady();
};

class OnSceneReadyTrigger final : public OnExpeditionReadyTrigger {};

class OnPanelSiteOpenTrigger final : public TutorialTrigger {
  void OnEnable() override;
};

class OnRunSetupReadyTrigger final : public TutorialTrigger {
  void OnEnable() override;
};

// A race that a tutorial waits to see won is not to be thrown away: its screen keeps the player in it.
class OnRunWonTrigger final : public TutorialTrigger {
 public:
  // Whether a tutorial would go on at the win of the race being run.
  static bool IsAwaited();

 private:
  void OnEnable() override;
};

class OnComicStageFinishedTrigger final : public TutorialTrigger {
  void OnEnable() override;
};

// The buy amount is switched during the tutorial "BuyMax". A player who finds the switch at any other time
// has that tutorial skipped.
class OnBuyMaxTrigger final : public TutorialTrigger {
  void OnEnable() override;
};

// Skips the tutorial "UnlockRunning2" when the player sets up any run but the one that unlocks Site.
class SkipUnlockRunning2 final : public Component {
 public:
  static void Describe(Fields<SkipUnlockRunning2>& fields);

  std::string Site;

 private:
  void OnEnable() override;
};

}  // namespace Zund
