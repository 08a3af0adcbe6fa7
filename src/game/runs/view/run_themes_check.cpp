/*
 * Compares the names in each run theme with the templates that the 3D pool offers for it.
 * CheckRunThemes finds the view and the pool under the given root, CheckTheme goes through the
 * fields of one theme, and TemplatesFor works out what the pool would hold. Problems are collected
 * instead of ending the check, so one pass reports them all.
 */
#include "engine/assets/content_check.h"
#include "game/expeditions/scene/idle_scene_object_pool.h"
#include "game/runs/view/visualization_3d_controller.h"

// The content check of run themes: all that one names must be in the 3D pool while it is loaded.
namespace Zund {
namespace {

std::string FileOf(const std::string& theme) { return "lists/run_themes/" + theme + ".json"; }

bool IsRunTheme(const std::string& name) { return Content::Exists(FileOf(name)); }

TextMap<std::shared_ptr<Template>> TemplatesFor(const RunTheme& theme, const IdleSceneObjectPool& pool) {
  // Starts from a copy of the assets shared by all themes, to which the regional ones that list
  // this theme are added.
  PoolAssets records = pool.RunAssets;
  for (const auto& record : pool.RunRegionAssets) {
    if (Contains(record->Regions, theme.Name)) records.push_back(record);
  }
  TextMap<std::shared_ptr<Template>> templates;
  for (const auto& record : records) {
    // A record whose template cannot be had is left out, and shows up later as a missing name if
    // the theme uses it. Templates are keyed by their own names; if two share one, the later
    // record wins, so a regional one replaces a shared one.
    if (const auto made = Assets::TryGet<Template>(record->AssetReference.Key()))
      templates[made->Name()] = made;
  }
  return templates;
}

void CheckTheme(const RunTheme& theme, const IdleSceneObjectPool& pool, Problems& problems) {
  const auto templates = TemplatesFor(theme, pool);
  // Checks one field: each name must have a template, and that template must carry on its root the
  // component that the run asks for after taking the object.
  const auto require = [&](std::string_view field, const std::vector<std::string>& names,
                           const char* component) {
    const std::string place = fmt::format("{}: {}", FileOf(theme.Name), field);
    // An empty list is a problem in itself, even for fields that may be left out, such as
    // SkyboxNames.
    if (names.empty()) problems.Add(place, "names nothing");
    for (const std::string& name : names) {
      const auto made = templates.GetOr(name);
      if (!made) {
        problems.Add(place, fmt::format("the 3D pool has no '{}' for this theme", name));
      } else if (!made->Tree().Find(component)) {
        problems.Add(place, fmt::format("{} needs a {} on its root", made->Source(), component));
      }
    }
  };

  // Variations are checked along with the base names, as GetTrap may return any of them.
  std::vector<std::string> traps;
  for (const TrapGroup& group : theme.TrapNames) {
    traps.push_back(group.Name);
    traps.insert(traps.end(), group.Variations.begin(), group.Variations.end());
  }
  require("PortalStart", {theme.PortalStart}, "RunObject");
  require("PortalEnd", {theme.PortalEnd}, "RunObject");
  require("FloorTileNames", theme.FloorTileNames, "RunObject");
  require("TrapNames", traps, "RunTrap");
  require("SkyboxNames", theme.SkyboxNames, "Skybox");
  for (const RunObjectGroup& group : theme.Configurations) {
    // The group's name goes into the place, so that a problem can be traced to one row of scenery.
    require("Configurations: " + group.Name, group.AssetNames, "RunEnvironmentObject");
  }
}

void CheckRunThemes(const std::string& /*path*/, Node& root, Problems& problems) {
  const auto view = root.GetInChildren<Visualization3DController>(Search::All);
  const auto pool = root.GetInChildren<IdleSceneObjectPool>(Search::All);
  // A root that lacks either the view or the pool has nothing to compare, and passes without a
  // problem.
  if (!view || !pool) return;
  for (const RunTheme& theme : view->RunThemes) CheckTheme(theme, *pool, problems);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckRunThemes);
REGISTER_NAME_KIND("run theme", IsRunTheme);

}  // namespace Zund
