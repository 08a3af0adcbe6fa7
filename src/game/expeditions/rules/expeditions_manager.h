#pragma once

#include "game/expeditions/rules/expedition_model.h"
#include "game/runs/definitions/challenge_model.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {
struct TransactionResultModel;
}

namespace Zund {

// The expeditions and the player's way through them: which one is current, its sites, completing it and
// entering the next. It also pays the challenge ladder's rewards and fills the floating chest.
class ExpeditionsManager : public LoadableSingleton<ExpeditionsManager> {
 public:
  static constexpr int NO_EXPEDITION = -1;

  // After the soft reset that ends a completion.
  static inline Event<> OnExpeditionCompleted;
  static inline Event<> OnChallengeCompleted;

  // Fails, leaving the save alone, when the stored expedition is not in the table.
  void StartLoading() override;

  // Expeditions; null when there is no such row
  std::shared_ptr<ExpeditionModel> GetExpedition(int id) const;
  std::shared_ptr<ExpeditionModel> GetCurrentExpedition() const { return GetExpedition(CurrentExpedition); }
  std::shared_ptr<ExpeditionModel> GetNextExpedition() const { return GetExpedition(CurrentExpedition + 1); }
  // The one completed last.
  std::shared_ptr<ExpeditionModel> GetLastExpedition() const;
  std::string GetCurrentExpeditionTheme() const;
  // The artifact that the current expedition's reward names; 0 for none.
  int GetArtifactReward() const;

  // Progress
  const std::vector<int>& CompletedExpeditions() const { return _completedExpeditions; }
  bool IsExpeditionCompleted(int id) const { return Contains(_completedExpeditions, id); }
  bool IsExpeditionReadyToComplete(int id) const;
  bool HasMoreTasksInThisExpedition() const;
  // Pays the reward, makes the next expedition current and resets the idle progress. `rewardCallback` runs
  // when the reward has been presented. False, with nothing done, when there is no next expedition.
  bool CompleteExpedition(Action rewardCallback);
  // From a completion until the doors have closed on the way to the next expedition; otherwise 0.
  int GetJustCompleted() const { return _justCompletedExpedition; }
  bool JustCompleted(int id) const { return id == _justCompletedExpedition; }
  void ClearJustCompleted() { _justCompletedExpedition = 0; }
  // Takes the player into the current expedition behind the closing doors.
  void NextExpedition();
  // The greeting of the expedition entered last has not been shown yet: a relaunch between a completion and
  // the arrival shows it when the island opens.
  bool IsIntroOwed() const;
  void IntroShown();

  // The current expedition's sites, by name. Any other name gives 0 or null.
  const SiteList& GetExpeditionSiteModels() const;
  std::shared_ptr<ExpeditionSiteModel> GetExpeditionSiteModel(std::string_view site) const;
  int GetSiteSpeciality(std::string_view site) const;
  // The RunnerType that it takes, as a number.
  int GetSiteType(std::string_view site) const { return TypeOfSpecialty(GetSiteSpeciality(site)); }
  static int TypeOfSpecialty(int specialty);
  int GetSiteAutomationLevel(std::string_view site) const;
  int GetSiteMaxLevel(std::string_view site) const;
  double GetSiteUnlockCost(std::string_view site) const;
  std::shared_ptr<RunModel> GetSiteUnlockRun(std::string_view site) const;
  std::string GetSiteLocalized(std::string_view site) const;
  // The site levels from which a building's further props appear.
  const std::vector<int>& SiteVisualUpgradesProgression() const { return _siteVisualUpgradesProgression; }

  // The challenge ladder
  // The first challenge within reach that lacks a star; null when there is none.
  std::shared_ptr<ChallengeModel> GetCurrentChallenge() const;
  ChallengeList GetChallengesForExpedition(int expeditionId) const;
  ChallengeList GetChallengesForCurrentExpedition() const;
  void StartChallenge(std::shared_ptr<ChallengeModel> challenge);
  void StartNextChallenge();
  // Pays for the stars that the active run has just added, and every milestone that they passed, which it
  // leaves with RunHelper. Gives the stars' reward.
  TransactionResultModel CompleteChallenge();
  // The first milestone above that total; null when none is left.
  std::shared_ptr<ChallengeGlobalRewardModel> GetCurrentChallengeGlobalReward(int currentStars) const;
  // What milestones have paid and no chest has yet shown to its end, kept with the save: a game closed on
  // the result screen, or during the chest, shows it at the next start. Nothing when all has been seen.
  std::optional<TransactionResultModel> UnshownStarReward() const;
  void ForgetUnshownStarReward();
  // Presents it, if there is one, and forgets it once the chest has closed.
  void ShowUnshownStarReward();

  // The ladder's daily reward. It grows from the first look at it, and not at all without a row.
  const std::shared_ptr<ChallengeDailyRewardModel>& CurrentDailyRewardConfig() const {
    return _currentDailyRewardConfig;
  }
  void SetCurrentDailyRewardConfig();
  int64_t GetTimeElapsedSinceLastChallengeDailyRewardCollection();
  int GetDailyRewardsScrollsAvailable();
  // Gives the amount. It flies to the top bar from `originRT`, if there is one.
  int CollectDailyReward(Ref<Node> originRT);

  // The floating chest. A reward of production is measured when the chest is opened.
  const AdHocModel& GetExpeditionAdHocModel() const { return _adHocModel; }
  // Prepare the reward of a new chest: by chance, or of production.
  void SetChestAdHocReward();
  void SetMinorChestAdHocReward();
  void SetMajorChestAdHocReward();
  const std::shared_ptr<ITransaction>& PreparedChestReward() const { return _adHocTransaction; }
  bool MajorReward() const { return _majorReward; }
  // A minor reward is paid at once, a major one offered in a popup. The reward stays prepared afterwards.
  void OpenChestAdHoc();
  // Has the next chest scheduled.
  void ChestOpened();

  // The tables, in row order
  std::vector<std::shared_ptr<ExpeditionModel>> Expeditions;
  SiteList Sites;
  ChallengeList ExpeditionChallenges;
  std::vector<std::shared_ptr<ChallengeDailyRewardModel>> ChallengeDailyRewardConfig;
  std::vector<std::shared_ptr<ChallengeGlobalRewardModel>> ChallengeGlobalRewards;

  int CurrentExpedition = NO_EXPEDITION;

 private:
  void LoadLadder();
  void LoadCompletedExpeditions();
  void LoadSiteVisualUpgrades();
  void SetSites();
  void AdvanceToNextExpedition();
  void EnterBehindClosedDoors();
  void OpenDoorsWhenReady();

  std::optional<TransactionResultModel> PayGlobalRewards(int starsBefore, int starsNow);

  void PrepareProductionReward(bool major);
  void MinorRewardAction();
  void MajorRewardAction();

  std::vector<int> _completedExpeditions;
  int _justCompletedExpedition = 0;
  std::vector<int> _siteVisualUpgradesProgression;
  // The doors open once both are set.
  bool _reloadedRegion = false;
  bool _delay = false;

  std::shared_ptr<ChallengeDailyRewardModel> _currentDailyRewardConfig;

  AdHocModel _adHocModel;
  std::shared_ptr<ITransaction> _adHocTransaction;
  bool _majorReward = false;
};

}  // namespace Zund
