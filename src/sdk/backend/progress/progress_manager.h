#pragma once

#include "sdk/backend/progress/progress_models.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk::Backend {

class IProgressService;

// Worlds of levels and the player's best scores in them, for games that have such.
class ProgressManager : public LoadableSingleton<ProgressManager> {
 public:
  static constexpr const char* DATA_KEY = "progress";

  void StartLoading() override;

  // The worlds. Look-ups give null, or no levels, for an unknown id.
  void SetWorlds(WorldList worlds) { _worlds = std::move(worlds); }
  const WorldList& GetAllWorlds() const { return _worlds; }
  std::shared_ptr<WorldModel> GetWorld(int worldId) const;
  LevelList GetAllLevelsForWorld(int worldId) const;
  std::shared_ptr<LevelModel> GetLevel(int worldId, int levelId) const;
  // Locked: missing, or with a prerequisite that fails.
  bool IsWorldLocked(int worldId) const;
  bool IsLevelLocked(int worldId, int levelId) const;

  // The player's progress
  void SetWorldsProgress(WorldProgressList progress) { _worldsProgress = std::move(progress); }
  const WorldProgressList& GetAllWorldsProgress() const { return _worldsProgress; }
  std::shared_ptr<WorldProgressModel> GetWorldProgress(int worldId) const;
  // These two add an empty entry, in memory only, where there is none.
  LevelProgressList& GetAllLevelsProgressForWorld(int worldId);
  std::shared_ptr<LevelProgressModel> GetLevelProgress(int worldId, int levelId);
  // Stores a score that beats the level's best.
  void SetLevelProgress(int worldId, int levelId, int score);

 private:
  WorldList _worlds;
  WorldProgressList _worldsProgress;
  std::shared_ptr<IProgressService> _progressService;
};

}  // namespace KolbrinSdk::Backend
