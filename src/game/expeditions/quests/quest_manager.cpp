/*
 * Tracks which quests are open and which are done as two lists of ids, held in memory and written
 * to the player's data after each change. Loading reads the quest table and both lists. A quest
 * goes from OpenQuest to CompleteQuest, which checks the items held, takes them, applies the
 * reward and moves the id between the lists, and only then shows the reward and raises the event.
 */
#include "game/expeditions/quests/quest_manager.h"

#include "game/progression/rewards/rewards_helper.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

constexpr const char* ACTIVE_KEY = "activeQuests";
constexpr const char* COMPLETED_KEY = "completedQuests";

std::vector<int> ReadIds(const char* key) {
  const auto ids = StoredData::Read<std::vector<int>>(key);
  // A player with nothing stored under the key gets an empty list.
  return ids ? *ids : std::vector<int>();
}

void WriteIds(const char* key, const std::vector<int>& ids) {
  PlayerManager::Instance->SetPlayerData(key, JsonHelper::SerializeObject(ids, true),
                                         GameModeManager::CurrentGameMode());
}

std::shared_ptr<PlayerItemModel> FirstStack(const std::string& itemName) {
  const PlayerItems stacks =
      PlayerManager::Instance->GetPlayerItemsByName(itemName, GameModeManager::CurrentGameMode());
  return stacks.empty() ? nullptr : stacks.front();
}

// Gathers the whole payment and consumes it in one call. AmountRemaining carries the number to
// take here, not what will be left.
void HandOver(const std::vector<QuestItemModel>& items) {
  PlayerItems taken;
  for (const QuestItemModel& item : items) {
    const auto stack = FirstStack(item.ItemName);
    // An item without a stack can still pass the readiness test when the amount asked is 0; there
    // is nothing to take then.
    if (stack)
      taken.push_back(std::make_shared<PlayerItemModel>(
          PlayerItemModel{.Id = stack->Id, .AmountRemaining = item.Amount}));
  }
  PlayerManager::Instance->ConsumeItems(taken, GameModeManager::CurrentGameMode());
}

}  // namespace

REGISTER_TYPE(QuestManager);

void QuestItemModel::Describe(Fields<QuestItemModel>& fields) {
  fields.Required("ItemName", &QuestItemModel::ItemName)
      .RefersTo("item")
      .Required("Amount", &QuestItemModel::Amount);
}

void QuestModel::Describe(Fields<QuestModel>& fields) {
  fields.Required("Id", &QuestModel::Id)
      .Required("NewDialogSegment", &QuestModel::NewDialogSegment)
      .Required("InProgressDialogSegment", &QuestModel::InProgressDialogSegment)
      .Required("ReadyDialogSegment", &QuestModel::ReadyDialogSegment)
      .Required("FinalDialogSegment", &QuestModel::FinalDialogSegment)
      .Optional("Items", &QuestModel::Items)
      .Required("Reward", &QuestModel::Reward);
}

void QuestManager::StartLoading() {
  Quests = ConfigHelper::LoadRows<QuestModel>(QuestModel::TABLE);
  _completedQuests = ReadIds(COMPLETED_KEY);
  _activeQuests = ReadIds(ACTIVE_KEY);
  FinishedLoading(true);
}

std::shared_ptr<QuestModel> QuestManager::GetQuest(int id) const {
  return FirstWhere(Quests, [id](const auto& quest) { return quest->Id == id; });
}

int QuestManager::Holding(const std::string& itemName) {
  const auto stack = FirstStack(itemName);
  return stack ? stack->AmountRemaining : 0;
}

// An unknown id is never ready, while a quest without items is ready at once. With 5 asked, a
// first stack of 5 is enough and one of 4 is not, whatever other stacks hold.
bool QuestManager::IsQuestReadyToComplete(int id) const {
  const auto quest = GetQuest(id);
  return quest && std::ranges::all_of(quest->Items, [](const QuestItemModel& item) {
           return Holding(item.ItemName) >= item.Amount;
         });
}

void QuestManager::OpenQuest(int id) {
  _activeQuests.push_back(id);
  WriteIds(ACTIVE_KEY, _activeQuests);
  OnQuestStarted.Raise(id);
}

void QuestManager::CompleteQuest(int id, Action rewardCallback) {
  // The first test keeps the items from being taken and the reward from being paid twice. Whether
  // the quest was ever opened is not asked; if it was not, the active list is simply not
  // rewritten.
  if (IsQuestCompleded(id) || !IsQuestReadyToComplete(id)) return;
  const auto quest = GetQuest(id);
  HandOver(quest->Items);
  const TransactionResultModel result =
      quest->Reward ? quest->Reward->ApplyTransaction("Quest", true) : TransactionResultModel();
  // Recorded first: a reward with nothing to show calls back at once.
  if (RemoveFirst(_activeQuests, id)) WriteIds(ACTIVE_KEY, _activeQuests);
  _completedQuests.push_back(id);
  WriteIds(COMPLETED_KEY, _completedQuests);
  RewardsHelper::ShowChestReward(result, std::move(rewardCallback), true);
  OnQuestCompleted.Raise(id);
}

}  // namespace Zund
