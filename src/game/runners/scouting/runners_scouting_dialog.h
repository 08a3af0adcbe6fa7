#pragma once

#include "game/runners/scouting/scouting_board.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Label;
}
namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

class RunnersScoutingFloorSectionGridItem;
class RunnersScoutingQuestGridItem;
enum class RarityType;

// The scouting tab: the door game above and the board of quests below.
//
// A key opens one door of a floor. A door that opens adds a chest to the bag and leads a floor on; one that
// stays shut ends the game and pays the bag out.
class RunnersScoutingDialog final : public Singleton<RunnersScoutingDialog> {
 public:
  static void Describe(Fields<RunnersScoutingDialog>& fields);

  void Populate();

  // The door game, for its floor
  void KeyConsumed();
  void UpdateBag();
  void NewFloor();
  // Pays the bag at once; the player then only looks at what it held.
  void GameOver();
  void ShowNotEnoughKeysTooltip();

  // The quests, for their cards and popup
  void RecalculateAlreadyAssignedRunners() { AlreadyAssignedRunners = _board.BusyRunners(); }
  void StartQuest(const ScoutingQuestModel& quest, std::vector<std::string> runners);
  void CompleteQuest(const ScoutingQuestModel& quest);
  void PauseRefreshQuestListTimer() { _pauseRefreshQuestListTimer = true; }
  void UnpauseRefreshQuestListTimer() { _pauseRefreshQuestListTimer = false; }

  // Tells the player what a door just put in the bag, beside the bag, as its count goes up, and is gone in
  // `seconds`.
  void ShowChestBagged(RarityType rarity, float seconds);

  Ref<Node> RewardBagIcon;
  // Drawn over the balances and the bag, for the chest that flies to the bag.
  Ref<Node> ChestFlightLayer;
  std::vector<std::string> AlreadyAssignedRunners;

 private:
  void OnUpdate() override;
  void OnDisable() override;

  void Explore();
  void OpenBag();
  void ShowChestReward();
  void ShowActiveGame();
  void ShowEndOfGame();
  void ReleaseWithheld();
  void ShowPayout();
  void InstantiateFloorGI();
  void ResetGame();
  void UpdateKeys();
  void ShowBagCount(size_t chests);
  void ShowEmptyBagTooltip();
  void UpdateGridItems();
  void UpdateRefreshQuestsListTimer();

  Ref<LayoutGroup> QuestsContainer;
  Ref<Node> NoQuests;
  Ref<Label> RefreshListTimeLeftLabel;
  Ref<Node> FloorContainer;
  Ref<Label> KeysAmountLabel;
  Ref<Label> BagCountLabel;
  Ref<Label> LuckLabel;
  Ref<Label> ChestRewardFloorLabel;
  Ref<Node> GameOverPanel;
  Ref<Label> GameOverFloorLabel;
  Ref<Node> ChestRewardPanel;
  Ref<Node> ChestRewardPanelGlow;
  Ref<Node> Background;
  Ref<Node> BackgroundColumns;

  ScoutingBoard _board;
  std::vector<Ref<RunnersScoutingQuestGridItem>> _questsGI;
  bool _pauseRefreshQuestListTimer = false;
  int _currentFloor = 1;
  Ref<RunnersScoutingFloorSectionGridItem> _floorGridItem;
  std::optional<TransactionResultModel> _chestRewardToShow;
  // The top bar counts the bag's goods in once they have been shown.
  std::map<std::string, double> _withheld;
  std::vector<int> _bagContent;
  Tween _payoutSlide;
  bool _initialized = false;
};

}  // namespace Zund
