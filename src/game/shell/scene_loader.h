#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The last step of the idle scene's start-up: it shows the expedition, lifts the loading screen, offers the
// offline earnings, tells the player once of a save that could not be read in full, and starts the music.
class SceneLoader final : public LoadableSingleton<SceneLoader> {
 public:
  void StartLoading() override;

  // Copies the scene's working state into the player's data before every save, once loading has finished.
  void Save();
  // Enables the bottom bar, shows the current expedition and then hides the loading screen.
  void ShowExpedition();

 private:
  void Arrive();
  void TellOfDamage();

  // The mode whose state this scene holds.
  std::string _gameMode;
};

}  // namespace Zund
