#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct GameModeConstants {
  static constexpr const char* MAIN_GAME = "MainGame";
  static constexpr const char* LIMITED_TIME_EVENT = "LimitedTimeEvent";
  // Stands for whichever mode is current.
  static constexpr const char* NONE = "None";
};

// The game mode under which player data and configuration are addressed. Every launch starts in the main
// game.
class GameModeManager {
 public:
  // With the new mode, after every gameplay modifier has been removed.
  static inline Event<std::string> OnGameModeChanged;

  static const std::string& CurrentGameMode();

  // Each switches even when the mode is already that one, and then loads the scene unless its name is empty.
  static void ChangeToMainGame(const std::string& sceneToLoad = {});
  static void ChangeToLimitedTimeEvent(const std::string& sceneToLoad = {});
  // To the other of the two.
  static void ChangeGameMode(const std::string& sceneToLoad = {});
};

}  // namespace KolbrinSdk
