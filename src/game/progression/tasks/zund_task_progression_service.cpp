/*
 * Hands out the current expedition's tasks in table order and derives the progress counts from
 * what is left. The table rows stay whole, while CurrentProgression is a copy that shrinks as
 * GetNewTasks takes ids from its front and is saved after each handout. Comparing the full row
 * with the queue and the manager's active tasks shows what has been collected, so no separate list
 * of collected ids is kept.
 */
#include "game/progression/tasks/zund_task_progression_service.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {
namespace {

int CurrentExpedition() { return ExpeditionsManager::Instance->CurrentExpedition; }

bool IsOneAtATime() {
  const Ref<TutorialsManager> tutorials = TutorialsManager::Instance;
  const std::string last = ZundTaskProgressionService::LAST_TUTORIAL;
  // The limit ends as soon as the last tutorial is running, not only when it is completed, and it
  // never applies without a TutorialsManager.
  return tutorials && !tutorials->IsCompleted(last) && tutorials->TutorialRunning() != last;
}

}  // namespace

void ZundTaskProgressionModel::Describe(Fields<ZundTaskProgressionModel>& fields) {
  fields.Required("Expedition", &ZundTaskProgressionModel::Expedition)
      .Required("Tasks", &ZundTaskProgressionModel::Tasks)
      .Required("TasksNeeded", &ZundTaskProgressionModel::TasksNeeded);
}

ZundTaskProgressionService::ZundTaskProgressionService()
    : TaskProgressionModel(
          ConfigHelper::LoadRows<ZundTaskProgressionModel>(ZundTaskProgressionModel::TABLE)) {
  if (const auto saved = StoredData::Read<ZundTaskProgressionModel>(SAVE_KEY)) {
    // A saved queue wins over the table, even one of another expedition; GetNewTasks notices the
    // mismatch and replaces it.
    CurrentProgression = *saved;
  } else {
    GetCurrentProgression();
  }
}

std::shared_ptr<ZundTaskProgressionModel> ZundTaskProgressionService::CurrentRow() const {
  return FirstWhere(TaskProgressionModel,
                    [](const auto& row) { return row->Expedition == CurrentExpedition(); });
}

void ZundTaskProgressionService::GetCurrentProgression() {
  CurrentProgression.reset();
  // A clone, because handing out tasks erases ids from it, and GetTotalTasks still needs the full
  // row. Without a row the progression stays empty.
  if (const auto row = CurrentRow()) CurrentProgression = row->Clone();
}

TaskList ZundTaskProgressionService::GetNewTasks(int amount) {
  const TasksManager& manager = *TasksManager::Instance;
  // Replaces the requested amount: one active task gives 0 and three give -2, and in both cases
  // the loop below takes nothing.
  if (IsOneAtATime()) amount = 1 - Count(manager.ActiveTasks);
  if (CurrentExpedition() == ExpeditionsManager::NO_EXPEDITION) return {};
  if (!CurrentProgression || CurrentProgression->Expedition != CurrentExpedition()) GetCurrentProgression();
  // Without its table every id would look unknown, and the saved queue would be thrown away.
  if (!CurrentProgression || manager.TasksModel.Tasks.empty()) return {};

  TaskList tasks;
  std::vector<int>& queue = CurrentProgression->Tasks;
  // Unknown ids leave the queue without using up the amount: for 2 tasks from 7, 8 and 9 with 8
  // unknown, 7 and 9 are handed out.
  while (Count(tasks) < amount && !queue.empty()) {
    if (const auto definition = manager.TasksModel.Find(queue.front())) {
      tasks.push_back(definition->Clone());
    } else {
      LogHelper::LogError(
          fmt::format("The queued task {} is not in the table, and is dropped", queue.front()));
    }
    queue.erase(queue.begin());
  }
  SaveProgressionModel();
  return tasks;
}

void ZundTaskProgressionService::SaveProgressionModel() const {
  PlayerManager::Instance->SetPlayerData(SAVE_KEY, JsonHelper::SerializeObject(CurrentProgression, true),
                                         GameModeManager::CurrentGameMode());
}

int ZundTaskProgressionService::GetTotalTasks() const {
  const auto row = CurrentRow();
  return row ? Count(row->Tasks) : 0;
}

int ZundTaskProgressionService::GetRemainingTasks() const {
  const TaskList& active = TasksManager::Instance->ActiveTasks;
  const int queued = CurrentProgression ? Count(CurrentProgression->Tasks) : 0;
  // Empty slots are null entries and are not tasks: 4 queued with A, null and B active leave 6.
  return queued + Count(active) - static_cast<int>(std::ranges::count(active, nullptr));
}

bool ZundTaskProgressionService::IsCollected(int taskId) const {
  const auto row = CurrentRow();
  if (!row || !Contains(row->Tasks, taskId)) return false;
  if (CurrentProgression && Contains(CurrentProgression->Tasks, taskId)) return false;
  return std::ranges::none_of(TasksManager::Instance->ActiveTasks,
                              [taskId](const auto& task) { return task && task->TaskId == taskId; });
}

// A saved need of 8 against a row of 6 tasks gives 6, which can still be reached.
int ZundTaskProgressionService::GetTasksNeeded() const {
  // A saved queue may ask for more than a table that has been shortened since can give.
  return CurrentProgression ? std::min(CurrentProgression->TasksNeeded, GetTotalTasks()) : 0;
}

}  // namespace Zund
