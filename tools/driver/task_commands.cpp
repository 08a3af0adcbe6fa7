// Short cuts past the hours of play that tasks ask for.

#include "game/progression/tasks/zund_task_manager.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace Zund;

void CompleteActiveTasks(Session&, const Arguments&) {
  ZundTaskManager& manager = *ZundTaskManager::Instance;
  // Loops over a copy, so that completing a task may change ActiveTasks without upsetting the
  // loop.
  for (const auto& task : TaskList(manager.ActiveTasks)) {
    if (!task || task->IsComplete()) continue;
    // The amount is filled before CompleteTask, so the task is at its objective when the manager
    // handles it. Tasks that are already complete are passed over and raise no event.
    task->Amount = task->Objective;
    manager.CompleteTask(task);
    TasksManager::OnTaskAmountChanged.Raise(task->TaskId);
  }
  manager.SaveActiveTasks();
}

void DropQueuedTasks(Session&, const Arguments& arguments) {
  ZundTaskProgressionService& progression = ZundTaskManager::Instance->Progression();
  std::vector<int>& queue = progression.CurrentProgression.value().Tasks;
  // The clamp keeps the range inside the queue: 5 of 3 queued tasks drops 3, and a negative count
  // drops none.
  queue.erase(queue.begin(), queue.begin() + std::clamp(RoundToInt(arguments.Number(0)), 0, Count(queue)));
  progression.SaveProgressionModel();
}

}  // namespace

REGISTER_SCRIPT_COMMAND("tasks complete", ": brings every active task to its objective", CompleteActiveTasks);
REGISTER_SCRIPT_COMMAND("tasks drop", "COUNT: the next queued tasks count as collected, with no reward",
                        DropQueuedTasks);

}  // namespace Tools
