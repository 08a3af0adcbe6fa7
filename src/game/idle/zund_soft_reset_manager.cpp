#include "game/idle/zund_soft_reset_manager.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/idle/zund_generator_manager.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"

namespace Zund {

REGISTER_TYPE(ZundSoftResetManager);

void ZundSoftResetManager::SoftReset(bool changeScene) {
  ExpeditionSitesManager::Instance->SoftReset();
  RunnersManager::Instance->SoftReset();
  SoftResetManager::SoftReset(changeScene);

  GeneratorManager::Instance.As<ZundGeneratorManager>()->LoadSites();
  if (ZundTaskManager::Instance) ZundTaskManager::Instance->ResetActiveTasks();
  ExpeditionSitesManager::Instance->ApplySiteMultipliers();
  ArtifactsManager::Instance->UpdatePlayerArtifacts();
  RunnersManager::Instance->RestartBonuses();

  // No scene is loaded between expeditions, so nothing else would bring these to the new sites.
  ApplySoftResetEffects();
  PlayerManager::Instance->LoadPlayerItemsModifiers();
}

// The idle user has already been written, when its generators were reset.
void ZundSoftResetManager::SetDataToUpdate(TextMap<DataUpdateModel>&) {
  RunnersManager::Instance->SaveRunners();
  RecordReset();
}

}  // namespace Zund
