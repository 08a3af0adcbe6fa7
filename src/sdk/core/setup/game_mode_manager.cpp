/*
 * Keeps the current mode in launch state and sends both kinds of change through ChangeTo, which
 * fixes the order of the steps.
 */
#include "sdk/core/setup/game_mode_manager.h"

#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"

namespace KolbrinSdk {
namespace {

struct GameModeState {
  std::string Current = GameModeConstants::MAIN_GAME;
};

void ChangeTo(const std::string& mode, std::string sceneToLoad) {
  // Stored before the event, so listeners that ask for the current mode get the new one.
  LaunchState<GameModeState>().Current = mode;
  if (GameplayModifiersManager::Instance) GameplayModifiersManager::Instance->RemoveAllGameplayModifiers();
  GameModeManager::OnGameModeChanged.Raise(mode);
  if (!sceneToLoad.empty()) KolbrinSceneManager::LoadScene(sceneToLoad, false);
}

}  // namespace

const std::string& GameModeManager::CurrentGameMode() { return LaunchState<GameModeState>().Current; }

void GameModeManager::ChangeToMainGame(const std::string& sceneToLoad) {
  ChangeTo(GameModeConstants::MAIN_GAME, sceneToLoad);
}

void GameModeManager::ChangeToLimitedTimeEvent(const std::string& sceneToLoad) {
  ChangeTo(GameModeConstants::LIMITED_TIME_EVENT, sceneToLoad);
}

void GameModeManager::ChangeGameMode(const std::string& sceneToLoad) {
  const std::string& mode = CurrentGameMode();
  // The return matters: mode refers to the stored string, which the switch overwrites, so falling
  // through would match the next test and switch straight back.
  if (mode == GameModeConstants::MAIN_GAME) return ChangeToLimitedTimeEvent(sceneToLoad);
  if (mode == GameModeConstants::LIMITED_TIME_EVENT) ChangeToMainGame(sceneToLoad);
}

}  // namespace KolbrinSdk
