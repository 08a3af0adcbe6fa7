#pragma once

#include "engine/scene/scenes.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// Switches scenes. A switch announces itself, waits for the assets that are loading through this class,
// optionally frees unused ones, loads the scene and announces its arrival. One runs at a time.
class KolbrinSceneManager {
 public:
  // Switching
  static void LoadScene(const std::string& sceneName, bool unloadUnsedAssets = false);
  static void LoadScene(const std::string& sceneName, SceneMode mode, bool unloadUnsedAssets);
  // 0 to 1; not a number before the first switch.
  static float PercentageLoaded();

  // Scenes by name
  static std::string GetActiveScene();
  // The one that was active when the latest switch began.
  static const std::string& LastScene();

  // Assets that the next switch waits for, and that then stay loaded
  template <class T>
  static void LoadAddressable(const std::string& key, int attemptsLeft = 0) {
    LoadAddressable(key, attemptsLeft, {&LoadAs<T>, &Assets::Release<T>});
  }
  // Releases it at the next switch.
  static void AddAddressableToRelease(const std::string& key);

 private:
  struct State;
  using AssetReceiver = std::function<void(std::shared_ptr<void>)>;
  struct AssetKind {
    void (*Load)(const std::string& key, AssetReceiver completed);
    void (*Release)(std::string_view key);
  };

  template <class T>
  static void LoadAs(const std::string& key, AssetReceiver completed) {
    Assets::Load<T>(LaunchOwner(), key, std::move(completed));
  }
  static void LoadAddressable(const std::string& key, int attemptsLeft, AssetKind kind);
  static void ReleaseQueuedAssets();
  static void CheckIfAllAssetsFinished();
  static void FinishSceneLoad();
};

}  // namespace KolbrinSdk
