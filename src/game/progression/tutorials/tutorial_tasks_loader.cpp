#include "game/progression/tutorials/tutorial_tasks_loader.h"

#include "game/progression/tasks/zund_task_manager.h"
#include "game/progression/tutorials/tutorials_pool.h"
#include "game/runs/race/run_controller.h"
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

namespace {

Ref<TutorialsPool> Pool() {
  return MainCanvas::Instance ? MainCanvas::Instance->TutorialPool.As<TutorialsPool>() : Ref<TutorialsPool>();
}

}  // namespace

void TutorialRacesLoader::StartLoading() {
  const Ref<TutorialsPool> pool = Pool();
  if (!pool) return FinishedLoading(true);
  pool->TakeUpRacesStillToWin(Guard([this] { FinishedLoading(true); }));
}

// Only once a race has begun: a set-up left before its start, as the player may do to look around first,
// leaves the tutorial where it ended. A race that was won has its site by now, and so takes nothing up.
void TutorialRacesLoader::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(RunController::OnRunStarted, [this] { _raced = true; });
  ListenWhileEnabled(RunController::OnRunExit, [this] {
    const Ref<TutorialsPool> pool = Pool();
    if (std::exchange(_raced, false) && pool) pool->TakeUpRacesLeft();
  });
}

}  // namespace Zund
