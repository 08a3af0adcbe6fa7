/*
 * Shows how a race ended and then leads the player out of it. Populate lays out the outcome and
 * the team, then branches: a won site appears once its picture has loaded, while a challenge
 * lights its new stars on timed calls and ends with their reward flying to the top bar. The
 * interactable flag of Buttons is the lock between that flight and the ways on, which test it
 * through BeginLeaving. _globalReward is held from Populate until HandleChestReward takes it, and
 * meanwhile its soft and hard amounts are withheld from the top bar.
 */
#include "game/runs/result/game_over_dialog.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

namespace {

// Spaces the new stars and also times the take-off of their reward, so the two stay in step. Two
// new stars light at 0.25 and 0.5 seconds, and the flight starts at 0.5.
constexpr float SECONDS_PER_STAR = 0.25f;
constexpr float SPARKLES_SCALE = 80;
constexpr int SOFT_LABEL_SORTING_ORDER = 2;

}  // namespace

REGISTER_TYPE(GameOverDialog);

// The methods below use these fields without a null test, which fits their being Required. A field
// that becomes Optional needs a test wherever it is used.
void GameOverDialog::Describe(Fields<GameOverDialog>& fields) {
  fields.Required("Content", &GameOverDialog::Content)
      .Required("Title", &GameOverDialog::Title)
      .Required("Buttons", &GameOverDialog::Buttons)
      .Required("RetryButton", &GameOverDialog::RetryButton)
      .Required("NextButton", &GameOverDialog::NextButton)
      .Required("BackButton", &GameOverDialog::BackButton)
      .Required("ClaimButton", &GameOverDialog::ClaimButton)
      .Required("StarsContainer", &GameOverDialog::StarsContainer)
      .Required("Stars", &GameOverDialog::Stars)
      .Required("RunnersGI", &GameOverDialog::RunnersGI)
      .Required("LockedRunnersGI", &GameOverDialog::LockedRunnersGI)
      .Required("RunToUnlockBackground", &GameOverDialog::RunToUnlockBackground)
      .Required("RunToUnlockLostBorder", &GameOverDialog::RunToUnlockLostBorder)
      .Required("RunToUnlockLostMonsterImage", &GameOverDialog::RunToUnlockLostMonsterImage)
      .Required("RunToUnlockLostTrapsImage", &GameOverDialog::RunToUnlockLostTrapsImage)
      .Required("RunToUnlockWonSiteImage", &GameOverDialog::RunToUnlockWonSiteImage)
      .Required("RunToUnlockWonGlowEffect", &GameOverDialog::RunToUnlockWonGlowEffect)
      .Required("WonDecoration", &GameOverDialog::WonDecoration)
      .Required("LostDecoration", &GameOverDialog::LostDecoration)
      .Required("WonLine", &GameOverDialog::WonLine)
      .Action("GoToExpedition", &GameOverDialog::GoToExpedition)
      .Action("Retry", &GameOverDialog::Retry)
      .Action("NextRun", &GameOverDialog::NextRun);
}

void GameOverDialog::Populate(int starsEarned, const std::shared_ptr<RunModel>& run, const RunCards& runners,
                              RunHelper::Reward reward, RunHelper::Reward globalReward) {
  // Star and flight calls scheduled by an earlier Populate must not fire into the new result.
  CancelDelayedCalls();
  // Release reads its amounts from _globalReward, so it has to run before the new reward replaces
  // the old one. Otherwise the old amounts would stay withheld.
  ReleaseChestCurrencies();
  _globalReward = std::move(globalReward);
  WithholdChestCurrencies();
  // Not by the stars: a race can be won with nobody left standing.
  const bool won = HasPlayerWon(RunController::Instance->State());
  const auto challenge = std::dynamic_pointer_cast<ChallengeModel>(run);
  // Undoes the lock that BeginLeaving left behind. It has to come before FlyStarReward, which
  // locks the buttons again for the flight.
  Buttons->SetInteractable(true);
  // Sets the default win line too, so it must precede the branches below that replace this text.
  ShowOutcome(*run, won, challenge != nullptr);
  ShowTeam(runners);
  // Content is not shown here, because ShowWonSite reveals it when the site's picture is ready.
  if (won && !challenge) return ShowWonSite();
  Content->SetActive(true);
  if (!challenge) return;

  const int newStars = PlayerManager::Instance->GetCounter(ChallengeModel::LAST_EARNED_STARS_COUNTER,
                                                           GameModeManager::CurrentGameMode());
  // Both are needed: without new stars or without a reward nothing flies, and the buttons stay
  // usable from the start.
  const bool paying = newStars > 0 && reward;
  const int paid = paying ? reward->Currencies.GetOr("soft", 0) : 0;
  // A paying win starts at zero, and the stars then count it up.
  if (won) paying ? ShowPaid(0) : WonLine->SetText(Localization::Get("run_won_no_new_stars"));
  ShowStars(*challenge, starsEarned, newStars, paid);
  // The reward leaves from the last new star at the moment that star lights up. With paying true
  // at least one star has been earned, so the index is not negative; at() throws if the template
  // has too few stars.
  if (paying)
    FlyStarReward(*reward, Stars.at(starsEarned - 1), static_cast<float>(newStars) * SECONDS_PER_STAR);
}

// Sets each part for all outcomes, so nothing is left over from an earlier result. A won site
// offers just the claim button. A loss offers back and retry. A won challenge offers back, and
// next if there is a challenge to go on to.
void GameOverDialog::ShowOutcome(const RunModel& run, bool won, bool isChallenge) {
  const bool wonSite = won && !isChallenge;
  const bool lostSite = !won && !isChallenge;
  Title->SetText(Localization::Get(won ? "run_won_title" : "run_lost_title"));
  WonLine->SetText(Localization::Get("run_won_line"));
  WonDecoration->SetActive(won);
  LostDecoration->SetActive(!won);
  StarsContainer->SetActive(isChallenge);

  RunToUnlockBackground->SetActive(!isChallenge);
  RunToUnlockLostBorder->SetActive(lostSite);
  // The monster takes precedence: a lost run with both a monster and traps shows the monster's
  // picture alone.
  RunToUnlockLostMonsterImage->SetActive(lostSite && run.HasMonster);
  RunToUnlockLostTrapsImage->SetActive(lostSite && !run.HasMonster);
  RunToUnlockWonSiteImage->SetActive(wonSite);
  RunToUnlockWonGlowEffect->SetActive(wonSite);

  BackButton->SetActive(!wonSite);
  ClaimButton->SetActive(wonSite);
  RetryButton->SetActive(!won);
  // The manager is asked after the win, so the button stays hidden when it has no current
  // challenge to offer.
  NextButton->SetActive(won && isChallenge && ExpeditionsManager::Instance->GetCurrentChallenge());
}

// Replaces the general win line with one that names the site, then picks the picture by the
// expedition's theme and the site's speciality.
void GameOverDialog::ShowWonSite() {
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  const std::string site = RunHelper::SiteToUnlock();
  WonLine->SetText(Localization::Format("run_won_site", expeditions.GetSiteLocalized(site)));
  const std::string key = fmt::format("icon_big_{}_{}", expeditions.GetCurrentExpeditionTheme(),
                                      expeditions.GetSiteSpeciality(site));
  // Revealing Content in the callback keeps the player from seeing the dialog with an empty or
  // outdated site picture.
  ZundSpriteManager::Load(RunToUnlockWonSiteImage, "Buildings", key, *this,
                          [this] { Content->SetActive(true); });
}

// The new stars light up one after another, and each adds what it pays to the line below.
void GameOverDialog::ShowStars(const ChallengeModel& challenge, int starsEarned, int newStars, int paid) {
  // Stars below this index were earned before and light up at once. With starsEarned 3 and
  // newStars 2 it is 1: star 0 is lit already, star 1 follows after 0.25 seconds and star 2 after
  // 0.5.
  const int oldStars = starsEarned - newStars;
  int paidSoFar = 0;
  for (int i = 0; i < Count(Stars); ++i) {
    i < oldStars ? Stars[i].Unlock() : Stars[i].Lock(challenge.RewardForStar(i));
    if (i < oldStars || i >= starsEarned) continue;
    // The last new star shows the sum really paid instead of the running total, so the line ends
    // on the right amount even if the single star rewards add up differently.
    paidSoFar = i + 1 == starsEarned ? paid : paidSoFar + challenge.RewardForStar(i);
    // paidSoFar is captured by value, so each delayed call keeps the total as it stood at its own
    // star.
    After(static_cast<float>(i - oldStars + 1) * SECONDS_PER_STAR, [this, i, paid, paidSoFar] {
      Stars[i].Unlock();
      SpawnSparkleParticles(Stars[i]);
      if (paid > 0) ShowPaid(paidSoFar);
    });
  }
}

void GameOverDialog::ShowPaid(int scrolls) {
  WonLine->SetText(Localization::Format("run_won_paid", FormatHelper::FormatNumber(scrolls, "Idle")));
}

void GameOverDialog::SpawnSparkleParticles(const UIStar& star) const {
  MainCanvas::Instance->UIPool->Take("Sparkles", star.Icon)->SetLocalScale(SPARKLES_SCALE);
}

// The buttons wait for the flight: a chest shown meanwhile would take over its callback.
void GameOverDialog::FlyStarReward(const TransactionResultModel& reward, const UIStar& origin,
                                   float seconds) {
  const Ref<ZundCurrencyLabel> label = IdleSceneTopDialog::Instance->SoftLabel;
  Buttons->SetInteractable(false);
  // The canvas is lifted only if it is not the root one, since changing the root would affect
  // everything drawn on it. It is remembered so that RestoreSoftLabelSortingOrder can undo the
  // change on the way out.
  if (const auto canvas = label->GetNode()->GetInParents<Canvas>();
      canvas != Canvas::RootOf(*label->GetNode())) {
    _softCurrencyCanvas = canvas;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SOFT_LABEL_SORTING_ORDER);
  }
  // Runs when the reward has landed: the label counts up, goes back to updating itself, and the
  // buttons are unlocked. Until then BeginLeaving refuses every way on.
  const Action arrived = Guard([this, label, seconds] {
    label->UpdateLabelAnimated(seconds);
    label->EnableAutoUpdate();
    Buttons->SetInteractable(true);
  });

  // The reward is copied into the call, because the reference points at an argument of Populate
  // that is gone by the time the delay ends.
  After(seconds, [reward, from = origin.ScrollIcon, arrived] {
    RewardsHelper::ShowTopUiReward(reward, from, arrived);
  });
}

// Fills a place from the card at the same index if that card is active, and shows the locked
// picture otherwise. With three active cards and five places, the last two are locked.
// LockedRunnersGI must be at least as long as RunnersGI, or at() throws.
void GameOverDialog::ShowTeam(const RunCards& runners) const {
  for (int i = 0; i < Count(RunnersGI); ++i) {
    const bool ran = i < Count(runners) && runners[i]->IsActiveSelf();
    if (ran) RunnersGI[i]->PopulateRunner(*runners[i]);
    RunnersGI[i]->SetActive(ran);
    LockedRunnersGI.at(i)->SetActive(!ran);
  }
}

// False while a reward is in flight, or when a way on has been chosen already.
bool GameOverDialog::BeginLeaving() {
  if (!Buttons->IsInteractable()) return false;
  Buttons->SetInteractable(false);
  return true;
}

// Leaves the run first and shows the chest afterwards, with the result still on screen until Back
// hides it. Retry and NextRun hide the result at once and move on after the chest.
void GameOverDialog::GoToExpedition() {
  if (!BeginLeaving()) return;
  RunController::Instance->ExitRun(Guard([this] {
    RestoreSoftLabelSortingOrder();
    HandleChestReward([this] { Back(); });
  }));
}

void GameOverDialog::Retry() {
  if (!BeginLeaving()) return;
  Content->SetActive(false);
  HandleChestReward([this] {
    RestoreSoftLabelSortingOrder();
    RunController::Instance->ReloadRun();
  });
}

void GameOverDialog::NextRun() {
  if (!BeginLeaving()) return;
  Content->SetActive(false);
  HandleChestReward([this] {
    RestoreSoftLabelSortingOrder();
    ExpeditionsManager::Instance->StartNextChallenge();
  });
}

void GameOverDialog::HandleChestReward(Action callback) {
  // Has to come before the exchange, which empties the _globalReward that the amounts are read
  // from.
  ReleaseChestCurrencies();
  // Taking the reward out means that it is presented once, and that the release in the next
  // Populate finds nothing to release twice.
  const RunHelper::Reward chest = std::exchange(_globalReward, std::nullopt);
  // With no chest to show, the callback runs at once, within this call.
  if (!chest) return callback();
  RewardsHelper::ShowChestReward(
      *chest,
      [seen = Guard(callback)] {
        // The reward is forgotten only when the chest reports back, so leaving the game before
        // that keeps it on record as unshown.
        ExpeditionsManager::Instance->ForgetUnshownStarReward();
        seen();
      },
      true);
}

namespace {

// Null when there is no top bar or when the currency is neither soft nor hard. Both callers skip
// such currencies.
Ref<ZundCurrencyLabel> TopBarLabelOf(const std::string& currency) {
  const Ref<IdleSceneTopDialog> bar = IdleSceneTopDialog::Instance;
  if (!bar) return nullptr;
  if (currency == "soft") return bar->SoftLabel;
  return currency == "hard" ? bar->HardLabel : nullptr;
}

}  // namespace

// Must be matched by one ReleaseChestCurrencies with the same _globalReward, since the two walk
// the same currencies and amounts.
void GameOverDialog::WithholdChestCurrencies() const {
  if (!_globalReward) return;
  for (const auto& [currency, amount] : _globalReward->Currencies) {
    if (const Ref<ZundCurrencyLabel> label = TopBarLabelOf(currency)) label->Withhold(amount);
  }
}

void GameOverDialog::ReleaseChestCurrencies() const {
  if (!_globalReward) return;
  for (const auto& [currency, amount] : _globalReward->Currencies) {
    if (const Ref<ZundCurrencyLabel> label = TopBarLabelOf(currency)) label->Release(amount);
  }
}

// Clears the remembered canvas as it goes, so a second call, or one after a result without a
// flight, does nothing.
void GameOverDialog::RestoreSoftLabelSortingOrder() {
  if (const Ref<Canvas> canvas = std::exchange(_softCurrencyCanvas, nullptr))
    canvas->SetOverrideSorting(false);
}

// This screen, and the in-run screen under it.
void GameOverDialog::Back() {
  Content->SetActive(false);
  PanelsEvents::Back(RUN_PANELS);
  PanelsEvents::Back(RUN_PANELS);
}

}  // namespace Zund
