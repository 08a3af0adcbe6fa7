#include "sdk/backend/progress/progress_service.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/backend/progress/progress_manager.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk::Backend {

REGISTER_TABLE(worlds, WorldList);
REGISTER_TABLE(world_levels, LevelList);

void WebProgressService::TitleInitialized() {
  WorldList worlds = ConfigHelper::LoadRows<WorldModel>("worlds");
  for (const auto& level : ConfigHelper::LoadRows<LevelModel>("world_levels")) {
    auto world = FirstWhere(worlds, [&](const auto& known) { return known->WorldId == level->WorldId; });
    if (!world) world = worlds.emplace_back(std::make_shared<WorldModel>(level->WorldId));
    world->Levels.push_back(level);
  }
  ProgressManager::Instance->SetWorlds(std::move(worlds));
  ProgressEvents::WorldsInitialized();
}

void WebProgressService::PlayerInitialized() {
  const auto progress = StoredData::Read<WorldProgressList>(ProgressManager::DATA_KEY);
  ProgressManager::Instance->SetWorldsProgress(progress ? *progress : WorldProgressList());
  ProgressEvents::WorldsProgressInitialized();
}

}  // namespace KolbrinSdk::Backend
