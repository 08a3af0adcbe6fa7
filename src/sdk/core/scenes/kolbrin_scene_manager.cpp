/*
 * Runs a scene switch as a chain of steps over one shared State. LoadScene records the request and
 * releases the queued assets, CheckIfAllAssetsFinished holds the chain until the counters agree,
 * and FinishSceneLoad loads the scene and reports the result. Asset loads run beside this and call
 * the same check as they complete, so whichever comes last, the request or the final asset, moves
 * the switch on.
 */
#include "sdk/core/scenes/kolbrin_scene_manager.h"

#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/scenes/scene_events.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

struct KolbrinSceneManager::State {
  enum class OperationType { AssetLoads, UnusedAssets, Scene };
  struct HeldAsset {
    std::shared_ptr<void> Asset;
    AssetKind Kind;
  };

  std::vector<std::string> AssetsToRelease;
  // What was loaded, by key. Each entry remembers its kind, because the type is gone from the
  // pointer and Release needs the right function.
  std::map<std::string, HeldAsset> AssetReferences;
  // Counts finished attempts, failed ones included. A switch goes on when it equals AssetsNeeded.
  int AssetsLoaded = 0;
  int AssetsNeeded = 0;
  float AssetLoadPercentage = 0;

  // The switch
  std::string SceneToLoad;
  SceneMode Mode = SceneMode::Single;
  bool UnloadUnusedAssets = false;
  bool WaitingForAssets = false;
  std::string LastScene;
  double InitialTime = 0;
  OperationType CurrentOperation = OperationType::AssetLoads;
  // The number of equal parts in the progress: 3 when unused assets are freed, otherwise 2, and 0
  // until the first switch.
  float Phases = 0;
  SceneHandle Scene;
};

void KolbrinSceneManager::LoadScene(const std::string& sceneName, bool unloadUnsedAssets) {
  LoadScene(sceneName, SceneMode::Single, unloadUnsedAssets);
}

void KolbrinSceneManager::LoadScene(const std::string& sceneName, SceneMode mode, bool unloadUnsedAssets) {
  State& state = LaunchState<State>();
  // Stored first: the name may be LastScene itself.
  state.SceneToLoad = sceneName;
  state.Mode = mode;
  SceneEvents::StartLoadingScene(state.SceneToLoad);

  state.InitialTime = Time::Game();
  state.LastScene = GetActiveScene();
  state.UnloadUnusedAssets = unloadUnsedAssets;
  state.Phases = unloadUnsedAssets ? 3 : 2;
  ReleaseQueuedAssets();
  state.WaitingForAssets = true;
  // Called directly too, since with no load on its way no completion would come to do it.
  CheckIfAllAssetsFinished();
}

void KolbrinSceneManager::ReleaseQueuedAssets() {
  State& state = LaunchState<State>();
  for (const std::string& key : state.AssetsToRelease) {
    // Extracting takes the entry out of the map, while the node keeps the asset referenced until
    // after its Release.
    if (const auto held = state.AssetReferences.extract(key)) {
      held.mapped().Kind.Release(key);
    } else {
      LogHelper::LogWarning(fmt::format("Addressable key {} doesn't exist in references", key));
    }
  }
}

void KolbrinSceneManager::CheckIfAllAssetsFinished() {
  State& state = LaunchState<State>();
  // Loads also complete when no switch is waiting. Clearing the flag below lets each switch pass
  // here once.
  if (!state.WaitingForAssets || state.AssetsLoaded != state.AssetsNeeded) return;
  state.WaitingForAssets = false;
  if (!state.UnloadUnusedAssets) return FinishSceneLoad();

  state.CurrentOperation = State::OperationType::UnusedAssets;
  // The scene load is started from inside the post, so that it begins after the unused assets have
  // been released.
  LaunchOwner().Post([] {
    Assets::ReleaseUnused();
    FinishSceneLoad();
  });
}

void KolbrinSceneManager::FinishSceneLoad() {
  State& state = LaunchState<State>();
  state.CurrentOperation = State::OperationType::Scene;
  state.Scene = Scenes::Load(LaunchOwner(), state.SceneToLoad, state.Mode, [&state](SceneHandle scene) {
    // Loads that are still on their way stay counted for the next switch.
    state.AssetsNeeded -= std::exchange(state.AssetsLoaded, 0);
    // A failed load raises its own event and is not tracked as a scene load.
    if (!scene) return SceneEvents::OnSceneFailed.Raise(scene.Name());
    SceneEvents::SceneLoaded(scene.Name());
    AnalyticsManager::TrackSceneLoadEvent(static_cast<float>(Time::Game() - state.InitialTime),
                                          state.LastScene, scene.Name());
  });
}

float KolbrinSceneManager::PercentageLoaded() {
  const State& state = LaunchState<State>();
  // Also keeps the divisions below from dividing by zero.
  if (state.Phases == 0) return std::numeric_limits<float>::quiet_NaN();
  switch (state.CurrentOperation) {
    case State::OperationType::AssetLoads:
      return state.AssetLoadPercentage / state.Phases;
    case State::OperationType::UnusedAssets:
      return 1 / state.Phases;
    case State::OperationType::Scene:
      // The earlier phases count as done: with 3 phases and the scene half loaded, this is (3 - 1
      // + 0.5) / 3, about 0.83.
      return (state.Phases - 1 + state.Scene.Progress()) / state.Phases;
  }
  return 0;
}

std::string KolbrinSceneManager::GetActiveScene() { return Scenes::ActiveName(); }

const std::string& KolbrinSceneManager::LastScene() { return LaunchState<State>().LastScene; }

void KolbrinSceneManager::LoadAddressable(const std::string& key, int attemptsLeft, AssetKind kind) {
  State& state = LaunchState<State>();
  state.CurrentOperation = State::OperationType::AssetLoads;
  // Counted before the load starts, so that a completion can never find itself missing from the
  // total.
  ++state.AssetsNeeded;
  kind.Load(key, [&state, key, attemptsLeft, kind](std::shared_ptr<void> asset) {
    if (asset) {
      // A key that is already held keeps its first entry.
      state.AssetReferences.try_emplace(key, State::HeldAsset{std::move(asset), kind});
    } else {
      LogHelper::LogError(fmt::format("Failed to load addressable: {}", key));
      // The retry raises AssetsNeeded before this attempt is counted as finished, so the counters
      // cannot agree in between. With attemptsLeft at 2 there are up to three attempts.
      if (attemptsLeft > 0) LoadAddressable(key, attemptsLeft - 1, kind);
    }
    // A failure counts as well, or a waiting switch would never go on.
    ++state.AssetsLoaded;
    state.AssetLoadPercentage =
        static_cast<float>(state.AssetsLoaded) / static_cast<float>(state.AssetsNeeded);
    CheckIfAllAssetsFinished();
  });
}

void KolbrinSceneManager::AddAddressableToRelease(const std::string& key) {
  State& state = LaunchState<State>();
  if (!Contains(state.AssetsToRelease, key)) state.AssetsToRelease.push_back(key);
}

}  // namespace KolbrinSdk
