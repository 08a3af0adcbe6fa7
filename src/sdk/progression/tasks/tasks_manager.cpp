/*
 * Fills a limited number of task slots from a queue and carries each task from its start to its
 * reward. Loading reads the table first and then the saved list, since topping up needs the slot
 * limit and the queue. Progress, claims and removals come in from outside and go out again as
 * events, and the list is saved along the way. A claim sets a flag that makes newly given tasks
 * wait, and clearing it starts them.
 */
#include "sdk/progression/tasks/tasks_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

void Track(const char* result, const ITaskModel& task) {
  AnalyticsManager::TrackCustomEvent("TaskAction", {{"result", result}, {"taskId", task.TaskId}});
}

}  // namespace

void TasksManager::StartLoading() {
  LoadConfiguration();
  RestoreActiveTasks();
  FinishedLoading(true);
}

void TasksManager::LoadConfiguration() {
  LogHelper::LogSdk("Initializing Tasks...");
  InitializeProgressionService();
  // The subclass has to set ProgressionService here: StartNewTasks uses it without a check.
  const std::string key = LimitedTimeEventsManager::GetConfigurationMapping(TasksModel.TABLE, true);
  if (const auto table = ConfigHelper::LoadConfig<KolbrinSdk::TasksModel>(key)) {
    TasksModel = std::move(*table);
  } else {
    LogHelper::LogError(
        fmt::format("The table \"{}\" is missing or unreadable: there will be no tasks", key));
  }
  ActiveTasks.clear();
  LogHelper::LogSdk("Tasks Finished Loading");
}

void TasksManager::RestoreActiveTasks() {
  if (const auto saved = StoredData::Read<TaskList>(ACTIVE_TASKS_KEY)) {
    ActiveTasks = std::move(*saved);
    // The table may allow more tasks than were saved. Restored tasks do not pass through Start, so
    // they are neither initialized nor tracked as started again.
    CheckIfCanAddMoreTasks();
    return;
  }
  ActiveTasks.clear();
  ActiveTasks = StartNewTasks();
  SaveTaskProgress();
}

void TasksManager::SaveTaskProgress() {
  PlayerManager::Instance->SetPlayerData(ACTIVE_TASKS_KEY, JsonHelper::SerializeObject(ActiveTasks, true),
                                         GameModeManager::CurrentGameMode());
}

TaskList TasksManager::StartNewTasks() {
  // With 3 slots and 1 task active, it asks the queue for 2. The caller has to put the result into
  // ActiveTasks.
  const TaskList tasks = ProgressionService->GetNewTasks(TasksModel.SimultaneousTasks - Count(ActiveTasks));
  for (const Task& task : tasks) _collecting ? _held.push_back(task) : Start(*task);
  return tasks;
}

void TasksManager::Start(ITaskModel& task) {
  task.InitializeTaskModel();
  Track("STARTED", task);
}

void TasksManager::StartHeldTasks() {
  // Emptied before the loop, because UpdateProgress ignores whatever is still in _held.
  const TaskList held = std::exchange(_held, {});
  for (const Task& task : held) {
    // One that has gone again meanwhile never started.
    if (!Contains(ActiveTasks, task)) continue;
    Start(*task);
    OnTaskAmountChanged.Raise(task->TaskId);
  }
  // The top-up saved these tasks before they were initialized, so they are saved again.
  if (!held.empty()) SaveTaskProgress();
}

TaskList TasksManager::CheckIfCanAddMoreTasks() {
  if (IsFull()) return {};
  const TaskList added = StartNewTasks();
  ActiveTasks.insert(ActiveTasks.end(), added.begin(), added.end());
  SaveTaskProgress();
  if (!added.empty()) OnActiveTasksChanged.Raise();
  return added;
}

void TasksManager::UpdateProgress(Task task, double delta) {
  if (task->IsComplete() || Contains(_held, task)) return;
  task->UpdateProgress(delta);
  OnTaskAmountChanged.Raise(task->TaskId);
  SaveTaskProgress();
}

void TasksManager::CompleteTask(Task task) {
  Track("COMPLETED", *task);
  OnTaskCompleted.Raise(task);
}

std::optional<TransactionResultModel> TasksManager::CollectCompletedTaskReward(Task task) {
  if (!task->IsComplete()) return std::nullopt;
  // The slot that the claim frees is refilled before the reward is paid, but a task counts from when it is
  // given, so the next one starts after the reward.
  const bool outermost = !std::exchange(_collecting, true);
  // Only the outermost claim ends the collection, so one made by a listener leaves the flag set.
  // The flag falls before the held tasks start; otherwise tasks given by their listeners would be
  // held until another claim.
  const auto endCollection = [&] {
    if (!outermost) return;
    _collecting = false;
    StartHeldTasks();
  };
  std::optional<TransactionResultModel> result;
  try {
    OnTaskCollected.Raise(task);
    Track("COLLECTED", *task);
    result = task->Reward ? task->Reward->ApplyTransaction("TaskReward", true) : TransactionResultModel{};
  } catch (...) {
    // Without this, a throwing listener or reward would leave _collecting set, and later tasks
    // would never start.
    endCollection();
    throw;
  }
  endCollection();
  return result;
}

void TasksManager::RemoveCompletedTaskFromActive(Task task) {
  // If the list holds A and B, both with id 7, removing B takes out B and not A. The id serves
  // only when the object itself is not in the list.
  if (!task->IsComplete()) return;
  // The task itself comes first, since a queue may hand the same id out twice.
  if (!RemoveFirst(ActiveTasks, task)) {
    const auto hasItsId = [&](const Task& active) { return active && active->TaskId == task->TaskId; };
    if (const Task twin = FirstWhere(ActiveTasks, hasItsId)) RemoveFirst(ActiveTasks, twin);
  }
  OnActiveTasksChanged.Raise();
  SaveTaskProgress();
}

}  // namespace KolbrinSdk
