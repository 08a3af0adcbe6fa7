#pragma once

#include "game/game.h"
#include "game/progression/tasks/zund_task_progression_service.h"
#include "sdk/progression/tasks/tasks_manager.h"

namespace Zund {

// The tasks of the current expedition. A collected task's slot goes to the next one of the queue, or stays
// empty, so that the others keep their cards.
class ZundTaskManager final : public TasksManager {
 public:
  // TasksManager::Instance as what it is.
  static inline Ref<ZundTaskManager> Instance;

  // Reads only the tables: the tutorials decide when LoadActiveTasks comes. In a scene without them it comes
  // at once.
  void StartLoading() override;
  void LoadActiveTasks();
  // Starts over with the queue of the expedition that has just become current.
  void ResetActiveTasks();
  void SaveActiveTasks() { SaveTaskProgress(); }

  ZundTaskProgressionService& Progression() const;

  using TasksManager::CheckIfCanAddMoreTasks;
  // Refills the slot from which a task has been removed.
  TaskList CheckIfCanAddMoreTasks(int index);

  using TasksManager::CollectCompletedTaskReward;
  // Also presents the reward, flying from `originRT` unless it comes in a chest, and then calls back.
  std::optional<TransactionResultModel> CollectCompletedTaskReward(Task task, Ref<Node> originRT,
                                                                   Action callback);
  void CompleteTask(Task task) override;
  void TrackTaskCompleted(int taskId) const;

 private:
  void OnCreate() override;
  void InitializeProgressionService() override;
};

}  // namespace Zund
