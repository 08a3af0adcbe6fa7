#pragma once

#include "game/game.h"
#include "sdk/core/loading_screen/loading_screen.h"

namespace Engine {
class Canvas;
}

namespace Zund {

// The game's loading screen, whose bar also follows the main canvas's pools, and the doors that close over a
// change of expedition.
class ZundLoadingScreenManager final : public LoadingScreen {
 public:
  static void Describe(Fields<ZundLoadingScreenManager>& fields);
  static inline Ref<ZundLoadingScreenManager> Instance;

  // The doors. While they are closed, ToggleBackground opens them a frame later instead.
  // Calls back once they have met.
  void ShowExpeditionChangeBackground(Action callback);
  void HideExpeditionChangeBackground();
  bool IsLoadingExpedition() const { return _isLoadingExpedition; }

  // Lies over the whole game, with the screen's pixels as world positions.
  Ref<Engine::Canvas> Canvas;

 private:
  void OnCreate() override;
  float OtherProgress() const override;
  void ShowBackground(bool visible) override;
  void SceneSwitchStarted() override;
  void SceneLoaded() override;
  Tween SlideDoors(float leftDoorX);

  Ref<Node> ExpeditionLoadingAnimLeftDoor;
  Ref<Node> ExpeditionLoadingAnimRightDoor;
  Ref<Node> ExpeditionLoadingAnimSpinner;
  float PoolAssetsPercentageWeight = 0.3f;

  bool _isLoadingExpedition = false;
};

}  // namespace Zund
