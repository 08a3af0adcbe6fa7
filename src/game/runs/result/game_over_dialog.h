#pragma once

#include "game/runs/cards/run_runner_grid_item.h"
#include "game/runs/ladder/ui_star.h"
#include "game/runs/run_helper.h"

namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Zund {

class ChallengeModel;

// The result of a race, over the in-run screen: a challenge's stars or the site that was won, the team that
// ran, and the ways on. Its panel must not wait for animations, as both screens close in one go.
class GameOverDialog final : public Component {
 public:
  static void Describe(Fields<GameOverDialog>& fields);

  // `reward` is that of the new stars, and `globalReward` that of the milestones they reached.
  void Populate(int starsEarned, const std::shared_ptr<RunModel>& run, const RunCards& runners,
                RunHelper::Reward reward, RunHelper::Reward globalReward);

  // The ways on. Each presents the global reward first.

  void GoToExpedition();
  void Retry();
  void NextRun();

 private:
  void ShowOutcome(const RunModel& run, bool won, bool isChallenge);
  void ShowWonSite();
  void ShowStars(const ChallengeModel& challenge, int starsEarned, int newStars, int paid);
  // What the new stars have paid so far, as they light up; the last of them shows all that was paid.
  void ShowPaid(int scrolls);
  void SpawnSparkleParticles(const UIStar& star) const;
  void FlyStarReward(const TransactionResultModel& reward, const UIStar& origin, float seconds);
  void ShowTeam(const RunCards& runners) const;
  bool BeginLeaving();
  void HandleChestReward(Action callback);
  // The currencies of the star reward's chest are paid with the win, and the top bar counts them in when the
  // chest is shown.
  void WithholdChestCurrencies() const;
  void ReleaseChestCurrencies() const;
  void RestoreSoftLabelSortingOrder();
  void Back();

  Ref<Node> Content;
  Ref<Label> Title;
  Ref<CanvasGroup> Buttons;
  Ref<Node> RetryButton, NextButton, BackButton, ClaimButton;
  Ref<Node> StarsContainer;
  std::vector<UIStar> Stars;
  RunCards RunnersGI;
  std::vector<Ref<Node>> LockedRunnersGI;
  Ref<Node> RunToUnlockBackground, RunToUnlockLostBorder, RunToUnlockLostMonsterImage,
      RunToUnlockLostTrapsImage;
  Ref<Image> RunToUnlockWonSiteImage;
  Ref<Node> RunToUnlockWonGlowEffect;
  // What else tells a win from a loss.
  Ref<Node> WonDecoration, LostDecoration;
  // Under a win: what the challenge's new stars paid, or that they are none.
  Ref<Label> WonLine;

  // While it lifts the top bar's soft currency over this screen.
  Ref<Canvas> _softCurrencyCanvas;
  RunHelper::Reward _globalReward;
};

}  // namespace Zund
