/*
 * Implements the progress of a task and the lookup of its definition by id. Progress goes through
 * Reach, which stores the amount and hands a completed task to the TasksManager instance, which
 * must exist by then.
 */
#include "sdk/progression/tasks/task_model.h"

#include "sdk/backend/economy/transaction.h"
#include "sdk/progression/tasks/tasks_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk.Backend", ITaskModel);

void ITaskModel::Describe(Fields<ITaskModel>& fields) {
  fields.Required("TaskId", &ITaskModel::TaskId)
      .Required("TaskType", &ITaskModel::TaskType)
      .Optional("Amount", &ITaskModel::Amount)
      .Required("Objective", &ITaskModel::Objective)
      .Optional("Reward", &ITaskModel::Reward)
      .Optional("Data", &ITaskModel::Data);
}

std::shared_ptr<ITaskModel> ITaskModel::Clone() const {
  const auto copy = DeepCopy(std::const_pointer_cast<ITaskModel>(shared_from_this()));
  // Replaces the copied reward, so that the clone and its source share one object.
  copy->Reward = Reward;
  return copy;
}

void ITaskModel::UpdateProgress(double delta) { Reach(Amount + delta); }

void ITaskModel::Reach(double amount) {
  // Stored first, since IsComplete reads it, and not capped: 8 plus 5 against an objective of 10
  // leaves 13.
  Amount = amount;
  if (IsComplete()) TasksManager::Instance->CompleteTask(shared_from_this());
}

void TasksModel::Describe(Fields<TasksModel>& fields) {
  fields.Optional("UnlockLevel", &TasksModel::UnlockLevel)
      .Required("SimultaneousTasks", &TasksModel::SimultaneousTasks)
      .Required("Tasks", &TasksModel::Tasks);
}

std::shared_ptr<ITaskModel> TasksModel::Find(int taskId) const {
  // Skips null entries; if an id occurs twice, the first task is returned.
  return FirstWhere(Tasks, [&](const auto& task) { return task && task->TaskId == taskId; });
}

}  // namespace KolbrinSdk
