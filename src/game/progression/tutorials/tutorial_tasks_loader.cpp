#include "game/progression/tutorials/tutorial_tasks_loader.h"

#include "game/progression/tasks/zund_task_manager.h"
#include "game/progression/tutorials/tutorials_pool.h"
#include "game/shell/main_canvas.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {

REGISTER_TYPE(TutorialTasksLoader);
REGISTER_TYPE(TutorialRacesLoader);

void TutorialTasksLoader::Describe(Fields<TutorialTasksLoader>& fields) {
  fields.Base<ILoadable>().Required("TutorialId", &TutorialTasksLoader::TutorialId);
}

void TutorialTasksLoader::StartLoading() {
  if (TutorialsManager::Instance->IsCompleted(TutorialId)) ZundTaskManager::Instance->LoadActiveTasks();
  FinishedLoading(true);
}

void TutorialRacesLoader::Describe(Fields<TutorialRacesLoader>& fields) { fields.Base<ILoadable>(); }

void TutorialRacesLoader::StartLoading() {
  const Ref<TutorialsPool> pool =
      MainCanvas::Instance ? MainCanvas::Instance->TutorialPool.As<TutorialsPool>() : Ref<TutorialsPool>();
  if (!pool) return FinishedLoading(true);
  pool->TakeUpRacesStillToWin(Guard([this] { FinishedLoading(true); }));
}

}  // namespace Zund
