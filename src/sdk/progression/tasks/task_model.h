#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class ITransaction;

// A goal with its progress and its reward: a definition of the table "tasks", or an active task.
class ITaskModel : public Record, public std::enable_shared_from_this<ITaskModel> {
 public:
  static void Describe(Fields<ITaskModel>& fields);

  // A task of the same class with the same Reward object, and a Data of its own.
  virtual std::shared_ptr<ITaskModel> Clone() const;
  // Once, when it becomes active; not again when it is read back from a save.
  virtual void InitializeTaskModel() {}
  virtual bool IsComplete() const { return Amount >= Objective; }
  // Adds `delta`. A kind that measures the game instead ignores it.
  virtual void UpdateProgress(double delta);

  int TaskId = 0;
  std::string TaskType;
  double Amount = 0;
  double Objective = 0;
  // May be null.
  std::shared_ptr<ITransaction> Reward;
  // The parameters of its kind, and what the kind keeps across saves.
  TextMap<Value> Data;

 protected:
  // Sets Amount, and tells the manager when that completes the task.
  void Reach(double amount);
};

using TaskList = std::vector<std::shared_ptr<ITaskModel>>;

// The table "tasks".
struct TasksModel {
  static constexpr char TABLE[] = "tasks";

  static void Describe(Fields<TasksModel>& fields);

  // Null for an unknown id.
  std::shared_ptr<ITaskModel> Find(int taskId) const;

  int UnlockLevel = 0;
  // The most that are active at once.
  int SimultaneousTasks = 0;
  TaskList Tasks;
};

// The queue that hands out new tasks.
class ITaskProgressionService {
 public:
  virtual ~ITaskProgressionService() = default;

  // Possibly fewer, or none.
  virtual TaskList GetNewTasks(int amount) = 0;
};

}  // namespace KolbrinSdk
