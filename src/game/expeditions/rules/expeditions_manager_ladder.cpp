// The challenge ladder's progress and rewards.

#include "game/backend/zund_transactions.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/run_helper.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

namespace {

constexpr char LAST_DAILY_COLLECTION_KEY[] = "LastTimeDailyRewardCollected";
constexpr float MUSIC_FADE_SECONDS = 3;
constexpr float DAILY_COUNT_SECONDS = 0.25f;
constexpr char UNSHOWN_STAR_REWARD_KEY[] = "unshown_star_reward";

// The goods of a milestone's reward that its chest shows, and the runners whom its tokens brought, who are
// presented after it.
struct StoredStarReward {
  static void Describe(Fields<StoredStarReward>& fields) {
    fields.Optional("Currencies", &StoredStarReward::Currencies)
        .Optional("Items", &StoredStarReward::Items)
        .Optional("Resources", &StoredStarReward::Resources)
        .Optional("Runners", &StoredStarReward::Runners);
  }

  TextMap<int> Currencies;
  PlayerItems Items;
  TextMap<double> Resources;
  std::vector<std::string> Runners;
};

int Counter(const std::string& key) {
  return PlayerManager::Instance->GetCounter(key, GameModeManager::CurrentGameMode());
}

// Takes server time, as the elapsed time is later measured from this moment.
void RestartDailyReward() {
  PlayerManager::Instance->SetTimer(LAST_DAILY_COLLECTION_KEY, TimeHelper::GetTimeInServer(),
                                    GameModeManager::CurrentGameMode());
}

BalanceLabel& SoftLabel() { return *IdleSceneTopDialog::Instance->SoftLabel; }

// Ends the hold that CollectDailyReward puts on the label: the balance counts up, then follows
// changes by itself again.
void CountSoftLabelUp() {
  SoftLabel().UpdateLabelAnimated(DAILY_COUNT_SECONDS);
  SoftLabel().EnableAutoUpdate();
}

}  // namespace

// The daily row is chosen last because it is picked from the rows loaded just above.
void ExpeditionsManager::LoadLadder() {
  ExpeditionChallenges = ConfigHelper::LoadRows<ChallengeModel>(ChallengeModel::TABLE);
  ChallengeDailyRewardConfig =
      ConfigHelper::LoadRows<ChallengeDailyRewardModel>(ChallengeDailyRewardModel::TABLE);
  ChallengeGlobalRewards =
      ConfigHelper::LoadRows<ChallengeGlobalRewardModel>(ChallengeGlobalRewardModel::TABLE);
  SetCurrentDailyRewardConfig();
}

// Table order decides, and earlier expeditions stay in play: in expedition 3, an unfinished
// challenge of expedition 1 is returned first if its row comes first.
std::shared_ptr<ChallengeModel> ExpeditionsManager::GetCurrentChallenge() const {
  return FirstWhere(ExpeditionChallenges, [&](const auto& challenge) {
    return challenge->Expedition <= CurrentExpedition &&
           Counter(challenge->StarsCounter()) < ChallengeModel::MAX_STARS;
  });
}

ChallengeList ExpeditionsManager::GetChallengesForExpedition(int expeditionId) const {
  ChallengeList challenges = ExpeditionChallenges;
  std::erase_if(challenges, [&](const auto& challenge) { return challenge->Expedition != expeditionId; });
  return challenges;
}

ChallengeList ExpeditionsManager::GetChallengesForCurrentExpedition() const {
  return GetChallengesForExpedition(CurrentExpedition);
}

// The challenge is captured by value because the callback may outlive this call. LoadRun takes no
// argument, so the run has to be set before it.
void ExpeditionsManager::StartChallenge(std::shared_ptr<ChallengeModel> challenge) {
  MainCanvas::Instance->HandleRunThemeChange(challenge->Theme, [challenge] {
    RunHelper::SetRun(challenge, &RunHelper::CompleteChallenge);
    PlayerManager::Instance->SaveLocalFile();
    AudioManager::StopWithFadeOut("trig_idlestate_loop", 0, MUSIC_FADE_SECONDS);
    RunController::Instance->LoadRun();
  });
}

void ExpeditionsManager::StartNextChallenge() {
  if (auto challenge = GetCurrentChallenge()) StartChallenge(std::move(challenge));
}

// Expects the star counters to include the active run's stars already: the totals from before the
// run are found by subtracting what it earned.
TransactionResultModel ExpeditionsManager::CompleteChallenge() {
  const auto challenge = std::dynamic_pointer_cast<ChallengeModel>(RunHelper::ActiveRun());
  if (!challenge) throw std::logic_error("The active run is not a challenge");
  const int earned =
      std::clamp(Counter(ChallengeModel::LAST_EARNED_STARS_COUNTER), 0, ChallengeModel::MAX_STARS);
  const int stars = Counter(challenge->StarsCounter());
  const int total = Counter(ChallengeModel::TOTAL_STARS_COUNTER);

  int soft = 0;
  // Stars are numbered from 0 here. With 3 stars now and 2 of them just earned, the loop pays for
  // stars 1 and 2; star 0 was paid by an earlier run.
  for (int star = stars - earned; star < stars; ++star) soft += challenge->RewardForStar(star);
  const TransactionResultModel result = CurrencyTransaction("soft", soft).ApplyTransaction("", true);

  // Taken before the milestones are paid, so that runners who join the queue through them can be
  // told from those already waiting.
  const size_t queued = RunnersManager::Instance->GetRewardedRunners().size();
  const RunHelper::Reward paid = PayGlobalRewards(total - earned, total);
  if (paid) {
    // An earlier reward may still be waiting for its chest. It is merged with the new one, since
    // writing the key below replaces what was stored.
    const auto before = StoredData::Read<StoredStarReward>(UNSHOWN_STAR_REWARD_KEY);
    TransactionResultModel unshown = UnshownStarReward().value_or(TransactionResultModel{});
    unshown.Union(*paid);
    StoredStarReward stored{unshown.Currencies, unshown.Items, unshown.Resources};
    if (before) stored.Runners = before->Runners;
    const UserRunnerList& rewarded = RunnersManager::Instance->GetRewardedRunners();
    // With 2 runners queued before and 4 now, entries 2 and 3 are the new ones. They are added
    // after any kept from the earlier reward.
    for (size_t joined = queued; joined < rewarded.size(); ++joined)
      stored.Runners.push_back(rewarded[joined]->RunnerName);
    PlayerManager::Instance->SetPlayerData(UNSHOWN_STAR_REWARD_KEY, JsonHelper::SerializeObject(stored, true),
                                           GameModeManager::CurrentGameMode());
  }
  // Passed on even when empty, so that a run which reached no milestone doesn't keep the reward of
  // the one before.
  RunHelper::SetChallengeGlobalReward(paid);
  // The new total may have reached the next daily row.
  SetCurrentDailyRewardConfig();
  OnChallengeCompleted.Raise();
  return result;
}

// Pays milestones above the old total and up to the new one. Going from 9 to 11 stars pays a
// milestone at 10; going on from 10 to 12 doesn't pay it again. With equal totals nothing is paid.
std::optional<TransactionResultModel> ExpeditionsManager::PayGlobalRewards(int starsBefore, int starsNow) {
  std::optional<TransactionResultModel> paid;
  for (const auto& milestone : ChallengeGlobalRewards) {
    if (milestone->Stars <= starsBefore || milestone->Stars > starsNow || !milestone->Reward) continue;
    const TransactionResultModel result = milestone->Reward->ApplyTransaction("", true);
    if (paid) {
      paid->Union(result);
    } else {
      paid = result;
    }
  }
  return paid;
}

// Leaves out the runners, who are not part of the chest; ShowUnshownStarReward reads them
// separately.
std::optional<TransactionResultModel> ExpeditionsManager::UnshownStarReward() const {
  const auto stored = StoredData::Read<StoredStarReward>(UNSHOWN_STAR_REWARD_KEY);
  if (!stored) return std::nullopt;
  return TransactionResultModel{
      .Currencies = stored->Currencies, .Items = stored->Items, .Resources = stored->Resources};
}

void ExpeditionsManager::ForgetUnshownStarReward() {
  PlayerManager::Instance->RemovePlayerDataLocal(UNSHOWN_STAR_REWARD_KEY, GameModeManager::CurrentGameMode(),
                                                 false);
}

void ExpeditionsManager::ShowUnshownStarReward() {
  const auto unshown = UnshownStarReward();
  if (!unshown) return;
  // The queue of runners to present did not outlast the restart.
  const auto stored = StoredData::Read<StoredStarReward>(UNSHOWN_STAR_REWARD_KEY);
  // They must be queued before the chest is shown, because they are presented after it. The stored
  // value is there to read, as UnshownStarReward has just read the same key.
  for (const std::string& runner : stored->Runners) RunnersManager::Instance->AddRewardedRunner(runner);
  RewardsHelper::ShowChestReward(*unshown, Guard(&ExpeditionsManager::ForgetUnshownStarReward), true);
}

// Takes the first match in row order, so it is the nearest milestone only while the rows ascend by
// stars.
std::shared_ptr<ChallengeGlobalRewardModel> ExpeditionsManager::GetCurrentChallengeGlobalReward(
    int currentStars) const {
  return FirstWhere(ChallengeGlobalRewards,
                    [&](const auto& milestone) { return milestone->Stars > currentStars; });
}

// The last row within reach wins, which relies on rows ascending by required stars: with rows at
// 0, 10 and 25, a total of 12 picks the one at 10. If none is within reach, the result is null.
void ExpeditionsManager::SetCurrentDailyRewardConfig() {
  const int stars = Counter(ChallengeModel::TOTAL_STARS_COUNTER);
  _currentDailyRewardConfig = nullptr;
  for (const auto& row : ChallengeDailyRewardConfig) {
    if (row->RequiredStars <= stars) _currentDailyRewardConfig = row;
  }
}

int64_t ExpeditionsManager::GetTimeElapsedSinceLastChallengeDailyRewardCollection() {
  const int64_t lastCollection =
      PlayerManager::Instance->GetTimer(LAST_DAILY_COLLECTION_KEY, GameModeManager::CurrentGameMode(), -1);
  // A timer never set reads as -1. The clock starts now, even without a daily row, and this first
  // look counts as 0 seconds.
  if (lastCollection < 0) RestartDailyReward();
  if (lastCollection < 0 || !_currentDailyRewardConfig) return 0;
  // A negative time counts as 0, and growth stops at the row's limit: with a limit of 3600, an
  // elapsed 5000 gives 3600.
  const int64_t elapsed = std::max<int64_t>(TimeHelper::GetTimeElapsedSinceEvent(lastCollection), 0);
  return std::min(elapsed, _currentDailyRewardConfig->MaxAcumulationDuration);
}

// Fractions are cut off: a multiplier of 0.01 over 250 seconds gives 2.
int ExpeditionsManager::GetDailyRewardsScrollsAvailable() {
  const auto seconds = static_cast<float>(GetTimeElapsedSinceLastChallengeDailyRewardCollection());
  return _currentDailyRewardConfig
             ? static_cast<int>(_currentDailyRewardConfig->AcumulationMultiplier * seconds)
             : 0;
}

// With nothing to collect the clock is left running, so the time towards the first unit isn't
// lost. After a payment it starts again from zero.
int ExpeditionsManager::CollectDailyReward(Ref<Node> originRT) {
  const int amount = GetDailyRewardsScrollsAvailable();
  if (amount > 0) {
    // The label is held before the payment, so that the balance doesn't jump ahead of the flying
    // reward; CountSoftLabelUp releases it.
    if (originRT) SoftLabel().DisableAutoUpdate();
    const auto result = ZundCurrencyTransaction("soft", amount).ApplyTransaction("", true);
    if (originRT) RewardsHelper::ShowTopUiReward(result, originRT, CountSoftLabelUp);
    RestartDailyReward();
  }
  // Done after the amount was worked out, so a change of row affects only the next collection.
  SetCurrentDailyRewardConfig();
  return amount;
}

}  // namespace Zund
