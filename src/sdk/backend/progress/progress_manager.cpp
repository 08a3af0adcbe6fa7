#include "sdk/backend/progress/progress_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/progress/progress_service.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk::Backend {
namespace {

template <class T>
std::shared_ptr<T> WithId(const std::vector<std::shared_ptr<T>>& list, int T::* field, int id) {
  return FirstWhere(list, [&](const auto& entry) { return entry && (*entry).*field == id; });
}

template <class T>
bool IsLocked(const std::shared_ptr<T>& place) {
  return !place || !PrerequisiteHelper::CheckPrerequisites(place->Prereqs);
}

}  // namespace

REGISTER_TYPE(ProgressManager);

void ProgressManager::StartLoading() {
  LogHelper::LogSdk("Initializing Progress...");
  if (!_progressService) _progressService = std::make_shared<WebProgressService>();
  _progressService->TitleInitialized();
  _progressService->PlayerInitialized();
  LogHelper::LogSdk("Progress Finished Loading: True");
  FinishedLoading(true);
}

std::shared_ptr<WorldModel> ProgressManager::GetWorld(int worldId) const {
  return WithId(_worlds, &WorldModel::WorldId, worldId);
}

LevelList ProgressManager::GetAllLevelsForWorld(int worldId) const {
  const auto world = GetWorld(worldId);
  return world ? world->Levels : LevelList();
}

std::shared_ptr<LevelModel> ProgressManager::GetLevel(int worldId, int levelId) const {
  return WithId(GetAllLevelsForWorld(worldId), &LevelModel::LevelId, levelId);
}

bool ProgressManager::IsWorldLocked(int worldId) const { return IsLocked(GetWorld(worldId)); }

bool ProgressManager::IsLevelLocked(int worldId, int levelId) const {
  return IsLocked(GetLevel(worldId, levelId));
}

std::shared_ptr<WorldProgressModel> ProgressManager::GetWorldProgress(int worldId) const {
  return WithId(_worldsProgress, &WorldProgressModel::WorldId, worldId);
}

LevelProgressList& ProgressManager::GetAllLevelsProgressForWorld(int worldId) {
  if (const auto world = GetWorldProgress(worldId)) return world->LevelsProgress;
  return _worldsProgress.emplace_back(std::make_shared<WorldProgressModel>(worldId))->LevelsProgress;
}

std::shared_ptr<LevelProgressModel> ProgressManager::GetLevelProgress(int worldId, int levelId) {
  LevelProgressList& levels = GetAllLevelsProgressForWorld(worldId);
  if (auto level = WithId(levels, &LevelProgressModel::LevelId, levelId)) return level;
  return levels.emplace_back(std::make_shared<LevelProgressModel>(worldId, levelId));
}

void ProgressManager::SetLevelProgress(int worldId, int levelId, int score) {
  const auto level = GetLevelProgress(worldId, levelId);
  if (score <= level->Score) return;
  level->Score = score;
  PlayerManager::Instance->SetPlayerData(DATA_KEY, ToJson(_worldsProgress),
                                         GameModeManager::CurrentGameMode());
}

}  // namespace KolbrinSdk::Backend
