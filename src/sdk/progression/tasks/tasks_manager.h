#pragma once

#include "sdk/backend/economy/transaction.h"
#include "sdk/core/loading/loadable.h"
#include "sdk/progression/tasks/task_model.h"

namespace KolbrinSdk {

// Keeps the active tasks, and saves them in the player's data after every change. A task is handed out by the
// queue, advanced by a listener, complete, collected, and then removed by whoever shows it.
class TasksManager : public LoadableSingleton<TasksManager> {
 public:
  using Task = std::shared_ptr<ITaskModel>;

  static constexpr char ACTIVE_TASKS_KEY[] = "active_tasks";

  static inline Event<Task> OnTaskCompleted;
  // Before its reward is applied, and while it is still active. A task that its listeners hand out meanwhile
  // starts once that reward has been paid, so it does not count it.
  static inline Event<Task> OnTaskCollected;
  static inline Event<> OnActiveTasksChanged;
  // With the task's id.
  static inline Event<int> OnTaskAmountChanged;

  void StartLoading() override;
  virtual void SaveTaskProgress();

  // Tops the list up at its end, and gives the new tasks. Empty slots count as taken.
  virtual TaskList CheckIfCanAddMoreTasks();
  // Ignores a complete task.
  virtual void UpdateProgress(Task task, double delta);
  // For the task itself to call, at the moment that it reaches its objective.
  virtual void CompleteTask(Task task);

  // Both ignore an incomplete task.

  virtual std::optional<TransactionResultModel> CollectCompletedTaskReward(Task task);
  virtual void RemoveCompletedTaskFromActive(Task task);

  KolbrinSdk::TasksModel TasksModel;
  // In slot order; an empty slot is null.
  TaskList ActiveTasks;
  std::shared_ptr<ITaskProgressionService> ProgressionService;

 protected:
  virtual void InitializeProgressionService() = 0;

  // The two halves of loading: the queue and the table, then the saved list or else the first tasks.
  void LoadConfiguration();
  void RestoreActiveTasks();
  // Takes as many from the queue as there is room for, and starts them, or during a collection holds them
  // back until its reward has been paid.
  TaskList StartNewTasks();
  bool IsFull() const { return Count(ActiveTasks) >= TasksModel.SimultaneousTasks; }

 private:
  void Start(ITaskModel& task);
  void StartHeldTasks();

  bool _collecting = false;
  // Handed out during a collection, and not yet started: they take no progress.
  TaskList _held;
};

}  // namespace KolbrinSdk
