#include "game/progression/tutorials/tutorial_tasks_loader.h"

#include "game/progression/tasks/zund_task_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {

REGISTER_TYPE(TutorialTasksLoader);

void TutorialTasksLoader::Describe(Fields<TutorialTasksLoader>& fields) {
  fields.Base<ILoadable>().Required("TutorialId", &TutorialTasksLoader::TutorialId);
}

void TutorialTasksLoader::StartLoading() {
  if (TutorialsManager::Instance->IsCompleted(TutorialId)) ZundTaskManager::Instance->LoadActiveTasks();
  FinishedLoading(true);
}

}  // namespace Zund
