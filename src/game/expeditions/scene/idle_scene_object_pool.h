#pragma once

#include "game/game.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

// A template that only some themes use.
struct IdleSceneObjectPoolAsset : ObjectPoolAsset {
  static void Describe(Fields<IdleSceneObjectPoolAsset>& fields);

  std::vector<std::string> Regions;
};

// The pool of every 3D object of the expedition screen and of runs. Of the templates that exist per theme
// it holds only the current expedition's, and none while there is no current expedition.
class IdleSceneObjectPool final : public ObjectPool {
 public:
  using RegionAssets = std::vector<std::shared_ptr<IdleSceneObjectPoolAsset>>;

  static void Describe(Fields<IdleSceneObjectPool>& fields);
  // Empty while there is no current expedition.
  static std::string CurrentTheme();

  void StartLoading() override;

  // The expedition screen's region
  void LoadIdleRegionAssets(PoolAssets& toLoad) const;
  void LoadIdleRegionAssetsAsync(Action callback);
  void UnloadIdleRegionAssets();

  // Runs. An empty `themeOverride` stands for the current theme.
  void LoadRunAssets(Action callback);
  void LoadRunRegionAssets(PoolAssets& toLoad, const std::string& themeOverride = {}) const;
  void LoadRunRegionAssetsAsync(Action callback, const std::string& themeOverride = {});
  void UnloadRunRegionAssets();

  RegionAssets IdleRegionAssets;
  PoolAssets RunAssets;
  RegionAssets RunRegionAssets;
};

}  // namespace Zund
