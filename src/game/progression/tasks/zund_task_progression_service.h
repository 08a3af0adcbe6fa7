#pragma once

#include "game/game.h"
#include "sdk/progression/tasks/task_model.h"

namespace Zund {

// The tasks of one expedition: a row of the table "tasks_progression", or what is left of it.
struct ZundTaskProgressionModel {
  static constexpr char TABLE[] = "tasks_progression";

  static void Describe(Fields<ZundTaskProgressionModel>& fields);

  ZundTaskProgressionModel Clone() const { return *this; }

  int Expedition = 0;
  // Ids, in the order in which they are handed out.
  std::vector<int> Tasks;
  // How many must be collected before the expedition can be completed.
  int TasksNeeded = 0;
};

// The current expedition's queue of tasks, which is kept in the player's data, and the counts that gate the
// expedition's completion. Reach it through ZundTaskManager::Instance->Progression().
class ZundTaskProgressionService final : public ITaskProgressionService {
 public:
  static constexpr char SAVE_KEY[] = "tasks_progression";
  // Until this tutorial has begun, only one slot is filled.
  static constexpr char LAST_TUTORIAL[] = "EndTutorial";

  ZundTaskProgressionService();

  // Gives copies of the definitions. An id that the table "tasks" lacks is logged and dropped.
  TaskList GetNewTasks(int amount) override;
  // Takes the current expedition's whole queue from the table.
  void GetCurrentProgression();
  void SaveProgressionModel() const;

  // Counts. A task counts as completed once it has been collected. An expedition with no row needs none.

  int GetTotalTasks() const;
  int GetRemainingTasks() const;
  int GetCompletedTasks() const { return GetTotalTasks() - GetRemainingTasks(); }
  int GetTasksNeeded() const;
  bool TasksNeededCompleted() const { return GetCompletedTasks() >= GetTasksNeeded(); }
  bool TasksJustNeededCompleted() const { return GetCompletedTasks() == GetTasksNeeded(); }
  bool AllTasksCompleted() const { return GetRemainingTasks() == 0; }
  // A task of the current expedition that is neither active nor still queued.
  bool IsCollected(int taskId) const;

  std::vector<std::shared_ptr<ZundTaskProgressionModel>> TaskProgressionModel;
  // Holds only the ids that have not been handed out.
  std::optional<ZundTaskProgressionModel> CurrentProgression;

 private:
  std::shared_ptr<ZundTaskProgressionModel> CurrentRow() const;
};

}  // namespace Zund
