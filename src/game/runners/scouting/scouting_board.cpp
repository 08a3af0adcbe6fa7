/*
 * Deals the player's scouting quests, starts them, pays them out and stores them. No state is
 * saved as such: a StartTime of 0 marks an offer, and a started quest is running or finished by
 * the time it has left. LoadAssignedQuests comes first, and when it returns false the caller is
 * expected to deal with CreateAssignedQuests. StartQuest and CompleteQuest look a quest up by id
 * and save the whole list after changing it.
 */
#include "game/runners/scouting/scouting_board.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/json_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

constexpr const char* BOARD_KEY = "assigned_scouting_quests";
constexpr const char* REFRESH_TIMER = "ScoutingRefreshList";

// Null when the expedition has no reward with a weight.
std::shared_ptr<ITransaction> DrawReward(int expedition) {
  // This is a copy, so the filter below leaves the manager's table whole.
  auto rewards = RunnersManager::Instance->ScoutingQuestRewards;
  std::erase_if(rewards, [=](const auto& row) { return row->Expedition != expedition || row->Weight <= 0; });
  float total = 0;
  for (const auto& row : rewards) total += row->Weight;
  // Picks a row in proportion to its weight. With weights 1 and 3 the total is 4; a roll of 0.5
  // sets the target to 2, the first sum of 1 falls short, and the second row is taken at 4.
  const float target = total * Random::Float();
  float sum = 0;
  for (const auto& row : rewards) {
    sum += row->Weight;
    // The last row is taken even if its sum does not pass the target, which covers a roll of 1 and
    // float rounding.
    if (sum > target || row == rewards.back()) return row->Reward;
  }
  return nullptr;
}

bool IsRunning(const ScoutingQuestModel& quest) {
  return quest.IsStarted() && RunnersManager::Instance->GetQuestTimeLeft(quest) > 0;
}

}  // namespace

bool ScoutingBoard::LoadAssignedQuests() {
  const auto stored = StoredData::Read<ScoutingQuestList>(BOARD_KEY);
  _assignedQuests = stored ? *stored : ScoutingQuestList();
  // Runners are named only once a quest is started. One whose start was lost would otherwise count as an
  // offer and go with the next refresh, taking its reward with it: it runs again from now instead.
  bool restarted = false;
  for (const auto& quest : _assignedQuests) {
    if (!quest || quest->IsStarted() || quest->AssignedRunners.empty()) continue;
    LogHelper::LogError(fmt::format(
        R"(The scouting quest "{}" was sent with {}, but its start cannot be read: it runs again from now)",
        quest->Id, Text::Join(quest->AssignedRunners, ", ")));
    quest->StartTime = TimeHelper::GetTimeInServer();
    restarted = true;
  }
  if (restarted) SaveAssignedQuests();
  // Runs after the repair above, so a quest that was just restarted counts as started and is kept
  // even from another expedition. Removing null entries here lets the other methods use each quest
  // without a check.
  const size_t dropped = std::erase_if(_assignedQuests, [](const auto& quest) {
    return !quest ||
           (quest->Expedition != ExpeditionsManager::Instance->CurrentExpedition && !quest->IsStarted());
  });
  // One dropped entry is enough for false, even if quests remain: with one started quest and three
  // offers from an earlier expedition, the started one stays and a deal is still asked for.
  return dropped == 0 && !_assignedQuests.empty();
}

void ScoutingBoard::CreateAssignedQuests() {
  const int expedition = ExpeditionsManager::Instance->CurrentExpedition;
  ScoutingQuestList candidates = RunnersManager::Instance->ScoutingQuests;
  // Quests already on the board are left out, which keeps ids unique for Find.
  std::erase_if(candidates, [&](const auto& row) { return row->Expedition != expedition || Find(row->Id); });
  if (candidates.empty()) return;
  // Counts new quests only, so two started quests and a full deal make six on the board. A short
  // candidate list ends the deal early.
  for (int dealt = 0; dealt < ASSIGNED_QUESTS_AMOUNT && !candidates.empty(); ++dealt) {
    const auto drawn = candidates.begin() + Random::Int(0, Count(candidates));
    // A copy, because the start time, runners and reward written below belong to this deal and
    // must not reach the table's row. It has to be made before the erase, which invalidates the
    // iterator.
    const auto quest = std::make_shared<ScoutingQuestModel>(**drawn);
    candidates.erase(drawn);
    quest->StartTime = 0;
    quest->AssignedRunners.clear();
    quest->Reward = DrawReward(expedition);
    _assignedQuests.push_back(quest);
  }
  SaveAssignedQuests();
}

void ScoutingBoard::SaveAssignedQuests() const {
  PlayerManager::Instance->SetPlayerData(BOARD_KEY, JsonHelper::SerializeObject(_assignedQuests, true),
                                         GameModeManager::CurrentGameMode());
}

int64_t ScoutingBoard::SecondsUntilRefresh() const {
  const auto& table = RunnersManager::Instance->ScoutingModel;
  // Without a period the board would be dealt anew in every frame.
  const int period = table && table->RefreshListDuration > 0 ? table->RefreshListDuration : SECONDS_PER_DAY;
  const int64_t last = PlayerManager::Instance->GetTimer(REFRESH_TIMER, GameModeManager::CurrentGameMode());
  // Stops at 0 once the period has passed: with a period of 3600 and 4000 seconds elapsed the
  // result is 0, not -400.
  return std::max<int64_t>(0, period - TimeHelper::GetTimeElapsedSinceEvent(last));
}

void ScoutingBoard::RefreshQuestList() {
  PlayerManager::Instance->SetTimer(REFRESH_TIMER, TimeHelper::GetTimeInServer(),
                                    GameModeManager::CurrentGameMode());
  // Finished quests that are not yet claimed count as started and stay. Clearing the offers before
  // the deal also makes their ids available to be drawn again.
  std::erase_if(_assignedQuests, [](const auto& quest) { return !quest->IsStarted(); });
  CreateAssignedQuests();
}

std::vector<std::string> ScoutingBoard::BusyRunners() const {
  std::vector<std::string> busy;
  for (const auto& quest : _assignedQuests) {
    // A finished quest frees its runners even before it is claimed.
    if (IsRunning(*quest))
      busy.insert(busy.end(), quest->AssignedRunners.begin(), quest->AssignedRunners.end());
  }
  return busy;
}

bool ScoutingBoard::StartQuest(const std::string& id, std::vector<std::string> runners) {
  const auto quest = Find(id);
  // Refusing a started quest keeps a repeated call from resetting its clock or replacing its
  // runners.
  if (!quest || quest->IsStarted()) return false;
  quest->StartTime = TimeHelper::GetTimeInServer();
  quest->AssignedRunners = std::move(runners);
  SaveAssignedQuests();
  return true;
}

// An empty optional means refused. A quest dealt without a reward still completes, with a default
// result. Once paid, the quest leaves the list, so a second call with the same id finds nothing
// and pays nothing.
std::optional<TransactionResultModel> ScoutingBoard::CompleteQuest(const std::string& id) {
  const auto quest = Find(id);
  if (!quest || !quest->IsStarted() || IsRunning(*quest)) return std::nullopt;
  TransactionResultModel result =
      quest->Reward ? quest->Reward->ApplyTransaction("", true) : TransactionResultModel();
  RemoveFirst(_assignedQuests, quest);
  SaveAssignedQuests();
  return result;
}

std::shared_ptr<ScoutingQuestModel> ScoutingBoard::Find(const std::string& id) const {
  return FirstWhere(_assignedQuests, [&id](const auto& quest) { return quest->Id == id; });
}

}  // namespace Zund
