#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

class ProgressBar;

// What every loading screen does: it covers a scene's start with a bar that never moves backwards, the
// app's version and, once known, the player's id. It is visible from its start until it is hidden.
class LoadingScreen : public Component {
 public:
  static void Describe(Fields<LoadingScreen>& fields);

  // Hiding empties the bar, and the first time reports how long the player has waited.
  virtual void ToggleBackground(bool visible);
  bool IsVisible() const { return _isVisible; }

  // Holds the bar still while the logos show.
  bool WaitForLogos = false;
  Ref<Node> Background;
  Ref<Label> PlayerIdLabel;
  Ref<Label> EnvironmentLabel;
  float DependencyPercentageWeight = 0.7f;
  Ref<ProgressBar> Progress;
  bool AutoShowOnSceneLoad = true;
  bool AutoHideOnSceneDoneLoading = false;

 protected:
  void OnCreate() override;
  // The share of the bar, weighted, that is not the start-up loader's.
  virtual float OtherProgress() const = 0;
  virtual void ShowBackground(bool visible);
  virtual void SceneSwitchStarted();
  virtual void SceneLoaded();

  virtual void PopulatePlayerIdLabel();
  virtual void PopulateEnvironmentLabel();
  virtual void PopulateLoadingProgressLabel(float progress);

  bool _isVisible = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetPlayerId(const std::string& playerId);

  std::string _environment;
  std::string _playerId;
  float _maxPercentageLoaded = 0;
  bool _isFirstLoad = true;
};

// The SDK's loading screen, whose bar also follows the scene switch.
class LoadingScreenManager : public LoadingScreen {
 public:
  static void Describe(Fields<LoadingScreenManager>& fields);
  static inline Ref<LoadingScreenManager> Instance;

  float SceneloadPercentageWeight = 0.3f;

 protected:
  void OnCreate() override;
  float OtherProgress() const override;
};

}  // namespace KolbrinSdk
