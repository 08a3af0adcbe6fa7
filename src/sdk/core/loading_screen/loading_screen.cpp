/*
 * Blends the start-up loader's progress with a subclass's share into one bar, and shows or hides
 * the screen on scene events. Each frame of a visible screen compares the weighted sum with the
 * highest value so far and draws it if it is greater. A scene switch or a hiding sets that highest
 * value back to zero.
 */
#include "sdk/core/loading_screen/loading_screen.h"

#include "engine/scene/application.h"
#include "engine/ui/label.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/number_pattern.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/core/scenes/scene_events.h"
#include "sdk/core/setup/sdk_manager.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(LoadingScreenManager);

void LoadingScreen::Describe(Fields<LoadingScreen>& fields) {
  fields.Optional("WaitForLogos", &LoadingScreen::WaitForLogos)
      .Required("Background", &LoadingScreen::Background)
      .Optional("PlayerIdLabel", &LoadingScreen::PlayerIdLabel)
      .Optional("EnvironmentLabel", &LoadingScreen::EnvironmentLabel)
      .Optional("DependencyPercentageWeight", &LoadingScreen::DependencyPercentageWeight)
      .Optional("Progress", &LoadingScreen::Progress)
      .Optional("AutoShowOnSceneLoad", &LoadingScreen::AutoShowOnSceneLoad)
      .Optional("AutoHideOnSceneDoneLoading", &LoadingScreen::AutoHideOnSceneDoneLoading);
}

void LoadingScreen::OnCreate() {
  Listen(SceneEvents::OnStartLoadingScene, &LoadingScreen::SceneSwitchStarted);
  Listen(SceneEvents::OnSceneLoaded, &LoadingScreen::SceneLoaded);
  Listen(PlayerManager::OnPlayerIdSet, &LoadingScreen::SetPlayerId);
  // The id is fetched here because this handler takes none from the event. Both player events may
  // come, in either order; the second just writes the label again.
  Listen(PlayerEvents::OnPlayerInitialized, [this] { SetPlayerId(PlayerManager::Instance->GetPlayerId()); });
}

void LoadingScreen::OnStart() {
  _environment = SdkManager::Instance->Configuration->Environment;
  PopulateEnvironmentLabel();
  PopulateLoadingProgressLabel(_maxPercentageLoaded);
  _isVisible = true;
}

void LoadingScreen::OnUpdate() {
  // The highest value stands still too, so the first frame after the logos moves the bar straight
  // to the current progress.
  if (!_isVisible || WaitForLogos) return;
  const float loader = DependencyManager::Instance ? DependencyManager::Instance->PercentageLoaded() : 0;
  // With the default weights, a finished scene switch and a loader at 0.5 give 0.3 + 0.5 * 0.7 =
  // 0.65.
  const float progress = OtherProgress() + loader * DependencyPercentageWeight;
  if (progress <= _maxPercentageLoaded) return;

  _maxPercentageLoaded = progress;
  if (Progress) Progress->UpdateValues(progress, 1, true, true);
  PopulateLoadingProgressLabel(progress);
}

void LoadingScreen::SceneSwitchStarted() {
  // Without this the bar would stand still until the new scene's progress passed that of the last
  // one.
  _maxPercentageLoaded = 0;
  if (AutoShowOnSceneLoad) ToggleBackground(true);
}

void LoadingScreen::SceneLoaded() {
  if (AutoHideOnSceneDoneLoading) ToggleBackground(false);
}

void LoadingScreen::ToggleBackground(bool visible) {
  _isVisible = visible;
  ShowBackground(visible);
  if (visible) return;

  _maxPercentageLoaded = 0;
  if (Progress) Progress->UpdateValues(0, 1);
  PopulateLoadingProgressLabel(0);
  // Reading the flag also clears it, so later hidings report nothing.
  if (std::exchange(_isFirstLoad, false)) {
    AnalyticsManager::TrackCustomEvent("TimeUntilLoadingHidden",
                                       {{"Time", static_cast<float>(Time::Real())}});
  }
}

void LoadingScreen::ShowBackground(bool visible) { Background->SetActive(visible); }

void LoadingScreen::SetPlayerId(const std::string& playerId) {
  // An empty id must not wipe one that is already shown.
  if (playerId.empty()) return;
  _playerId = playerId;
  PopulatePlayerIdLabel();
}

void LoadingScreen::PopulatePlayerIdLabel() {
  if (PlayerIdLabel) PlayerIdLabel->SetText(_playerId);
}

void LoadingScreen::PopulateEnvironmentLabel() {
  if (!EnvironmentLabel) return;
  EnvironmentLabel->SetText(fmt::format("v{} {}", Application::Current().Options().Version, _environment));
}

void LoadingScreen::PopulateLoadingProgressLabel(float progress) {
  if (Progress) Progress->SetLabelValue(NumberPattern::Percent(progress, 2));
}

void LoadingScreenManager::Describe(Fields<LoadingScreenManager>& fields) {
  fields.Base<LoadingScreen>().Optional("SceneloadPercentageWeight",
                                        &LoadingScreenManager::SceneloadPercentageWeight);
}

void LoadingScreenManager::OnCreate() {
  // The base registers the listeners; without this call the screen would miss the scene and player
  // events.
  LoadingScreen::OnCreate();
  Instance = this;
}

float LoadingScreenManager::OtherProgress() const {
  const float sceneSwitch = KolbrinSceneManager::PercentageLoaded();
  // A NaN must not reach OnUpdate: its comparison there is false, so it would become the highest
  // value, and after it even a lower progress would be drawn.
  return std::isnan(sceneSwitch) ? 0 : sceneSwitch * SceneloadPercentageWeight;
}

}  // namespace KolbrinSdk
