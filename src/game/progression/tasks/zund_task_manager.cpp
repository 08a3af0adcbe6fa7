/*
 * Runs the list of active tasks on top of TasksManager: loading it, refilling its slots, and
 * completing and paying out tasks. Which task comes next is left to the progression service, while
 * the list itself lives in ActiveTasks, where a null marks an empty slot. Changes to the list
 * raise OnActiveTasksChanged so that listeners can follow.
 */
#include "game/progression/tasks/zund_task_manager.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/reward_flight.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/progression/tasks/task_model.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(ZundTaskManager);

void ZundTaskManager::OnCreate() {
  TasksManager::OnCreate();
  Instance = this;
}

void ZundTaskManager::StartLoading() {
  LoadConfiguration();
  if (!TutorialsManager::Instance) LoadActiveTasks();
  FinishedLoading(true);
}

void ZundTaskManager::InitializeProgressionService() {
  ProgressionService = std::make_shared<ZundTaskProgressionService>();
}

ZundTaskProgressionService& ZundTaskManager::Progression() const {
  if (!ProgressionService) throw std::logic_error("The tasks have not loaded yet");
  // The cast holds because InitializeProgressionService creates exactly this type.
  return static_cast<ZundTaskProgressionService&>(*ProgressionService);
}

void ZundTaskManager::LoadActiveTasks() {
  RestoreActiveTasks();
  OnActiveTasksChanged.Raise();
}

void ZundTaskManager::ResetActiveTasks() {
  // The list is emptied first, since active tasks limit how many new ones may start.
  ActiveTasks.clear();
  CheckIfCanAddMoreTasks();
  OnActiveTasksChanged.Raise();
}

// The new tasks go in where the old one was: with A and C left and index 1, D gives A, D, C, and
// an exhausted queue gives A, null, C. The returned list can therefore hold a null. An index past
// the end is clamped, which appends.
TaskList ZundTaskManager::CheckIfCanAddMoreTasks(int index) {
  if (IsFull()) return {};
  TaskList added = StartNewTasks();
  if (added.empty()) added.push_back(nullptr);
  ActiveTasks.insert(ActiveTasks.begin() + std::clamp(index, 0, Count(ActiveTasks)), added.begin(),
                     added.end());
  OnActiveTasksChanged.Raise();
  SaveTaskProgress();
  return added;
}

void ZundTaskManager::CompleteTask(Task task) {
  AudioManager::Play("task_reached");
  // The id is read before the task is moved away below.
  TrackTaskCompleted(task->TaskId);
  TasksManager::CompleteTask(std::move(task));
}

void ZundTaskManager::TrackTaskCompleted(int taskId) const {
  AnalyticsManager::TrackCustomEvent("TaskCompleted",
                                     {{"RegionId", 1},
                                      {"ExpeditionId", ExpeditionsManager::Instance->CurrentExpedition},
                                      {"TaskId", taskId}});
}

std::optional<TransactionResultModel> ZundTaskManager::CollectCompletedTaskReward(Task task,
                                                                                  Ref<Node> originRT,
                                                                                  Action callback) {
  if (task->Data.contains(TaskModel::CHEAT_KEY) || !task->IsComplete()) {
    // A refused task still calls back, so a caller waiting for the presentation can go on.
    Call(callback);
    return std::nullopt;
  }

  // Decided now, because the task is moved into the collection below and cannot be read
  // afterwards.
  const bool inChest = RewardsHelper::IsItemTransaction(task->Reward);
  if (!inChest) RewardFlight::HoldCurrencyLabels();
  std::optional<TransactionResultModel> result = CollectCompletedTaskReward(std::move(task));
  if (inChest) {
    RewardsHelper::ShowChestReward(*result, std::move(callback), true);
  } else {
    RewardsHelper::ShowTopUiReward(*result, std::move(originRT), std::move(callback));
  }
  return result;
}

}  // namespace Zund
