/*
 * Loads and unloads the asset groups of the pools and keeps flags for what has arrived. A change
 * of expedition goes through ReloadPoolsAsync, which unloads first, then starts the loads and
 * calls back when all three flags are set. A new run theme takes its own path, which covers the
 * screen while it loads and leaves the flags alone.
 */
#include "game/shell/main_canvas.h"

#include "engine/render/camera.h"
#include "game/expeditions/scene/idle_scene_object_pool.h"
#include "game/progression/tutorials/tutorials_pool.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/zund_ui_object_pool.h"

namespace Zund {

REGISTER_TYPE(MainCanvas);

void MainCanvas::Describe(Fields<MainCanvas>& fields) {
  fields.Required("UICamera", &MainCanvas::UICamera)
      .Required("UIPool", &MainCanvas::UIPool)
      .Required("Pool3D", &MainCanvas::Pool3D)
      .Required("QuestPool", &MainCanvas::QuestPool)
      .Required("TutorialPool", &MainCanvas::TutorialPool);
}

ZundUIObjectPool& MainCanvas::InterfacePool() const { return *UIPool.As<ZundUIObjectPool>(); }

IdleSceneObjectPool& MainCanvas::RegionPool() const { return *Pool3D.As<IdleSceneObjectPool>(); }

TutorialsPool& MainCanvas::StagePool() const { return *TutorialPool.As<TutorialsPool>(); }

void MainCanvas::LoadUIRun() {
  InterfacePool().LoadRunAssets(Guard([this] { _uiRunAssetsLoaded = true; }));
}

void MainCanvas::Load3DRun() {
  RegionPool().LoadRunAssets(Guard([this] { _3dRunAssetsLoaded = true; }));
}

void MainCanvas::HandleRunThemeChange(const std::string& theme, Action callback) {
  // A theme that is current or already listed calls back at once, without the loading screen.
  if (theme == IdleSceneObjectPool::CurrentTheme() || Contains(ExtraThemesToLoad, theme))
    return Call(callback);
  ExtraThemesToLoad.push_back(theme);
  ZundLoadingScreenManager::Instance->ToggleBackground(true);
  const auto loaded = [callback] {
    ZundLoadingScreenManager::Instance->ToggleBackground(false);
    Call(callback);
  };
  RegionPool().LoadRunRegionAssetsAsync(loaded, theme);
}

void MainCanvas::ReloadPoolsAsync(bool reloadScene, Action callback) {
  ExtraThemesToLoad.clear();
  UnloadAssets(reloadScene);
  // Each load sets its own flag, and the one that finishes last finds AllLoaded true and calls
  // back, so their order does not matter. The reference is to a member, so it outlives this call.
  const auto marking = [&](bool& loaded) -> Action {
    return Guard([this, &loaded, callback] {
      loaded = true;
      if (AllLoaded()) Call(callback);
    });
  };

  if (reloadScene) {
    RegionPool().LoadIdleRegionAssetsAsync(marking(_uiRunAssetsLoaded));
    RegionPool().LoadRunRegionAssetsAsync(marking(_3dRunAssetsLoaded));
  } else {
    // The region's assets stay in place here. Both flags must be set before the tutorial load
    // starts, or its completion would not pass AllLoaded.
    _uiRunAssetsLoaded = _3dRunAssetsLoaded = true;
  }
  StagePool().LoadTutorialAssetsAsync(marking(_tutorialAssetsLoaded));
}

void MainCanvas::UnloadAssets(bool unloadScene) {
  _tutorialAssetsLoaded = false;
  StagePool().UnloadTutorialAssets();
  if (!unloadScene) return;
  _uiRunAssetsLoaded = _3dRunAssetsLoaded = false;
  RegionPool().UnloadIdleRegionAssets();
  RegionPool().UnloadRunRegionAssets();
}

}  // namespace Zund
