/*
 * Chooses which pool templates to load for the current expedition's theme, and leaves the loading
 * itself to ObjectPool. Records that list the theme among their Regions are gathered into one
 * list, which goes to the base class either with its first load or through AddAndLoad. The
 * expedition screen and runs keep separate record lists, so that each can be loaded and unloaded
 * without the other.
 */
#include "game/expeditions/scene/idle_scene_object_pool.h"

#include "game/expeditions/rules/expeditions_manager.h"

namespace Zund {
namespace {

// Adds to what `toLoad` already holds and skips records that are in it, so lists can be combined
// without naming a template twice.
void AppendOfTheme(const IdleSceneObjectPool::RegionAssets& records, const std::string& theme,
                   PoolAssets& toLoad) {
  for (const auto& record : records) {
    if (Contains(record->Regions, theme) && !Contains(toLoad, record)) toLoad.push_back(record);
  }
}

}  // namespace

REGISTER_TYPE(IdleSceneObjectPool);

void IdleSceneObjectPoolAsset::Describe(Fields<IdleSceneObjectPoolAsset>& fields) {
  fields.Base<ObjectPoolAsset>().Required("Regions", &IdleSceneObjectPoolAsset::Regions);
}

void IdleSceneObjectPool::Describe(Fields<IdleSceneObjectPool>& fields) {
  fields.Base<ObjectPool>()
      .Optional("IdleRegionAssets", &IdleSceneObjectPool::IdleRegionAssets)
      .Optional("RunAssets", &IdleSceneObjectPool::RunAssets)
      .Optional("RunRegionAssets", &IdleSceneObjectPool::RunRegionAssets);
}

std::string IdleSceneObjectPool::CurrentTheme() {
  const auto expedition =
      ExpeditionsManager::Instance ? ExpeditionsManager::Instance->GetCurrentExpedition() : nullptr;
  return expedition ? expedition->Theme() : "";
}

void IdleSceneObjectPool::StartLoading() {
  // The theme's templates must join ObjectPoolAssets before the base class starts loading that
  // list.
  LoadIdleRegionAssets(ObjectPoolAssets);
  ObjectPool::StartLoading();
}

void IdleSceneObjectPool::LoadIdleRegionAssets(PoolAssets& toLoad) const {
  AppendOfTheme(IdleRegionAssets, CurrentTheme(), toLoad);
}

void IdleSceneObjectPool::LoadIdleRegionAssetsAsync(Action callback) {
  PoolAssets toLoad;
  LoadIdleRegionAssets(toLoad);
  AddAndLoad(toLoad, std::move(callback));
}

void IdleSceneObjectPool::UnloadIdleRegionAssets() {
  // Takes the records of every theme, not just the current one, so the unloading does not depend
  // on which expedition is current by now.
  Unload({IdleRegionAssets.begin(), IdleRegionAssets.end()});
}

void IdleSceneObjectPool::LoadRunAssets(Action callback) {
  // Works on a copy, so that the theme's templates do not pile up in RunAssets from one expedition
  // to the next.
  PoolAssets toLoad = RunAssets;
  LoadRunRegionAssets(toLoad);
  AddAndLoad(toLoad, std::move(callback));
}

void IdleSceneObjectPool::LoadRunRegionAssets(PoolAssets& toLoad, const std::string& themeOverride) const {
  const std::string theme = CurrentTheme();
  // The override replaces the theme only while there is a current expedition; without one nothing
  // is added, even if an override is given.
  if (!theme.empty()) AppendOfTheme(RunRegionAssets, themeOverride.empty() ? theme : themeOverride, toLoad);
}

void IdleSceneObjectPool::LoadRunRegionAssetsAsync(Action callback, const std::string& themeOverride) {
  PoolAssets toLoad;
  LoadRunRegionAssets(toLoad, themeOverride);
  AddAndLoad(toLoad, std::move(callback));
}

void IdleSceneObjectPool::UnloadRunRegionAssets() {
  Unload({RunRegionAssets.begin(), RunRegionAssets.end()});
}

}  // namespace Zund
