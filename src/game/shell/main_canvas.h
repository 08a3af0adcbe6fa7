#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"
#include "sdk/core/pools/object_pool.h"

namespace Engine {
class Camera;
}

namespace Zund {

class IdleSceneObjectPool;
class TutorialsPool;
class ZundUIObjectPool;

// The root of the idle scene's interface. It holds the camera and the four pools, and loads and unloads the
// groups of templates that runs, regions and tutorials need.
class MainCanvas final : public Singleton<MainCanvas> {
 public:
  static void Describe(Fields<MainCanvas>& fields);

  // Run assets
  void LoadUIRun();
  void Load3DRun();
  bool RunEnabled() const { return _uiRunAssetsLoaded && _3dRunAssetsLoaded; }
  // Calls back when the run assets of a theme are there; one that must be loaded shows the loading screen.
  void HandleRunThemeChange(const std::string& theme, Action callback);

  // A change of expedition. `reloadScene` and `unloadScene` take in the region's assets.
  void ReloadPoolsAsync(bool reloadScene, Action callback);
  void UnloadAssets(bool unloadScene);
  bool AllLoaded() const { return RunEnabled() && _tutorialAssetsLoaded; }

  // Draws the 3D scene as well as the interface.
  Ref<Camera> UICamera;
  Ref<ObjectPool> UIPool;
  Ref<ObjectPool> Pool3D;
  Ref<ObjectPool> QuestPool;
  Ref<ObjectPool> TutorialPool;
  // Run themes that are loaded besides the expedition's own.
  std::vector<std::string> ExtraThemesToLoad;

 private:
  // The same pools as what they are; few callers need more than an ObjectPool.
  ZundUIObjectPool& InterfacePool() const;
  IdleSceneObjectPool& RegionPool() const;
  TutorialsPool& StagePool() const;

  bool _uiRunAssetsLoaded = false;
  bool _3dRunAssetsLoaded = false;
  bool _tutorialAssetsLoaded = false;
};

}  // namespace Zund
