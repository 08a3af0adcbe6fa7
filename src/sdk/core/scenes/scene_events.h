#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// The announcements of a scene switch, each with the scene's name.
class SceneEvents {
 public:
  static inline Event<std::string> OnStartLoadingScene;
  static inline Event<std::string> OnSceneLoaded;
  // In place of OnSceneLoaded: the scene that was there stays.
  static inline Event<std::string> OnSceneFailed;

  static void StartLoadingScene(const std::string& name) { OnStartLoadingScene.Raise(name); }
  static void SceneLoaded(const std::string& name) { OnSceneLoaded.Raise(name); }
};

}  // namespace KolbrinSdk
