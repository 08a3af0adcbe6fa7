/*
 * Registers content checks that compare data which refers to other data by name or must agree on a
 * value. Those that take a path and a root examine one node tree, and the others read the theme or
 * the sprite map. Each finding goes to Problems with the place it was found, and checking carries
 * on, so one pass can report many. RecordsOf and PooledTemplate give the pool and panel checks the
 * same view of what a pool holds.
 */
#include "engine/assets/content_check.h"
#include "engine/assets/theme.h"
#include "game/shell/zund_ui_object_pool.h"
#include "sdk/core/helpers/text_asset.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/core/sprites/sprite_manager.h"
#include "sdk/core/widgets/smart_button.h"

// The content checks of loaders, pools, panel lists, veils and the sprite map.
namespace Zund {
namespace {

// A popup lies over a veil that takes 60% of the light from what it covers.
constexpr float POPUP_VEIL = 0.6f;
// Half a step of an 8-bit channel, about 0.002. An alpha of 153/255 is 0.6 and passes, while
// 152/255 is about 0.596 and fails.
constexpr float VEIL_TOLERANCE = 0.5f / 255;

std::string PlaceOf(const std::string& path, const Component& component) {
  return fmt::format("{}: {}", path, component.NodeName());
}

// Every dependency must come to be met, or start-up would stand still with no word.
void CheckLoaders(const std::string& path, Node& root, Problems& problems) {
  for (const Ref<DependencyManager>& loader : root.GetAllInChildren<DependencyManager>(Search::All)) {
    // Starts from the loader's planned things and follows their triggers, so that things reached
    // only through a trigger count as well. Empty references are dropped first, since the loop
    // below dereferences each entry.
    std::vector<Ref<ILoadable>> things = loader->PlannedThings();
    std::erase(things, Ref<ILoadable>());
    std::set<std::string> ids;
    // The list grows while it is walked, so this goes by index and copies the reference; an append
    // may move the elements and would invalidate iterators. The Contains test keeps triggers that
    // form a circle from looping forever.
    for (size_t i = 0; i < things.size(); ++i) {
      const Ref<ILoadable> thing = things[i];
      if (!ids.insert(thing->NodeName()).second)
        problems.Add(PlaceOf(path, *thing), "two loadables have this name");
      if (!thing->IsActiveSelf()) problems.Add(PlaceOf(path, *thing), "a loadable must be active");
      for (const Ref<ILoadable>& trigger : thing->Triggers) {
        if (trigger && !Contains(things, trigger)) things.push_back(trigger);
      }
    }
    // Needs a second pass, because a dependency may name a thing that the first pass reaches only
    // later.
    for (const Ref<ILoadable>& thing : things) {
      for (const std::string& id : thing->Dependencies) {
        if (ids.contains(id)) continue;
        problems.Add(PlaceOf(path, *thing), fmt::format("Dependencies: the loader has no '{}'", id));
      }
    }
  }
}

// Returns a copy, so adding the interface pool's run records does not change the pool itself.
PoolAssets RecordsOf(const Ref<ObjectPool>& pool) {
  PoolAssets records = pool->ObjectPoolAssets;
  if (const auto main = pool.As<ZundUIObjectPool>()) {
    records.insert(records.end(), main->RunAssets.begin(), main->RunAssets.end());
  }
  return records;
}

void CheckPools(const std::string& path, Node& root, Problems& problems) {
  for (const Ref<ObjectPool>& pool : root.GetAllInChildren<ObjectPool>(Search::All)) {
    std::map<std::string, std::string> sourceOfName;
    for (const auto& record : RecordsOf(pool)) {
      if (!record || (!record->AssetReference && !record->GameObjectReference)) {
        problems.Add(PlaceOf(path, *pool), "a record names no template");
        continue;
      }
      // Only records whose key yields a template take part in the comparison of names.
      const auto made = Assets::TryGet<Template>(record->AssetReference.Key());
      if (!made) continue;
      // try_emplace keeps the first source seen for a name. A second record of the same template
      // therefore passes, while a template from another source with that name is reported.
      const std::string& first = sourceOfName.try_emplace(made->Name(), made->Source()).first->second;
      if (first == made->Source()) continue;
      problems.Add(PlaceOf(path, *pool),
                   fmt::format("{} hides {}, which has its name", first, made->Source()));
    }
  }
}

// Finds a template by its own name, not by its record's key. The first match in record order wins,
// and null means that no record yields one.
std::shared_ptr<Template> PooledTemplate(const Ref<ObjectPool>& pool, const std::string& name) {
  for (const auto& record : RecordsOf(pool)) {
    const auto made = record ? Assets::TryGet<Template>(record->AssetReference.Key()) : nullptr;
    if (made && made->Name() == name) return made;
  }
  return nullptr;
}

void CheckPanels(const std::string& path, Node& root, Problems& problems) {
  for (const Ref<PanelsManager>& manager : root.GetAllInChildren<PanelsManager>(Search::All)) {
    std::set<std::string> names;
    for (const PanelConfigModel& panel : manager->Panels) {
      const std::string place = fmt::format("{}: Panels: {}", PlaceOf(path, *manager), panel.PanelName);
      if (!names.insert(panel.PanelName).second) problems.Add(place, "is listed twice");
      // Without a pool there is nothing to look the panel up in, so only the duplicate test
      // applies.
      if (!manager->UIPool) continue;

      const auto made = PooledTemplate(manager->UIPool, panel.PanelName);
      if (!made) {
        problems.Add(place, "has no record in the pool " + manager->UIPool->NodeName());
      } else if (!made->Tree().Find("PanelGameObject") && !made->Tree().Find("PanelAnimatorGameObject")) {
        problems.Add(place, made->Source() + " needs a PanelGameObject on its root");
      }
    }
  }
}

// The panel managers' veils and the templates' colour "veil" are one darkness, the popups'.
void CheckThemeVeil(Problems& problems) {
  // The alpha may differ by the tolerance, but the colour must be exactly black: any red, green or
  // blue above zero is reported.
  const Color veil = Theme::GetColor("veil");
  if (std::abs(veil.A - POPUP_VEIL) > VEIL_TOLERANCE || veil.R + veil.G + veil.B > 0) {
    problems.Add("theme.json: colors: veil",
                 fmt::format("must be black at {:.0f}%, the popups' veil", POPUP_VEIL * 100));
  }
}

void CheckPanelVeils(const std::string& path, Node& root, Problems& problems) {
  for (const Ref<PanelsManager>& manager : root.GetAllInChildren<PanelsManager>(Search::All)) {
    // A manager that does not use its overlay may hold any alpha.
    if (!manager->UseOverlay || std::abs(manager->OverlayAlpha - POPUP_VEIL) <= VEIL_TOLERANCE) continue;
    problems.Add(PlaceOf(path, *manager),
                 fmt::format("OverlayAlpha: {} is not {}, the darkness of the popups' veil",
                             manager->OverlayAlpha, POPUP_VEIL));
  }
}

// A button that opens a screen by its name needs a panel list to hold that name.
void CheckSmartButtons(const std::string& path, Node& root, Problems& problems) {
  // Filled at the first button that opens a panel, so a tree without such buttons reads no list
  // files.
  std::set<std::string> listed;
  for (const auto& button : root.GetAllInChildren<SmartButton>(Search::All)) {
    if (button->UseAs != SmartButton::Usage::ShowPanel) continue;
    if (listed.empty()) {
      for (const std::string& file : Content::List("lists/panels", ".json")) {
        const Value panels = Content::ReadJson(file);
        // A file may hold a list of panels or a single one, which is wrapped in a list of its own
        // so that both take the same path.
        for (const Value& panel : panels.IsList() ? panels.AsList() : Value::List{panels}) {
          if (const Value* name = panel.IsObject() ? panel.Find("PanelName") : nullptr;
              name && name->IsText())
            listed.insert(name->AsText());
        }
      }
    }
    if (!listed.contains(button->Value)) {
      problems.Add(PlaceOf(path, *button),
                   fmt::format("SmartButton.Value: no panel list holds '{}'", button->Value));
    }
  }
}

void CheckSpriteMap(Problems& problems) {
  for (const std::string& file : TextAsset::FilesOf("Sprites")) {
    for (const auto& [name, row] : SpriteManager::ParseSpriteMap(Content::Read(file))) {
      // Atlas "A" with sprite "b" gives the name "A/b"; without an atlas the sprite's key stands
      // alone.
      const std::string key =
          row.SpriteAtlasKey.empty() ? row.SpriteKey : row.SpriteAtlasKey + '/' + row.SpriteKey;
      problems.RequireName(fmt::format("{}: {}", file, name), "sprite", key);
    }
  }
}

}  // namespace

// The functions above are local to this file, so a new check takes effect only with a line here.
REGISTER_CONTENT_CHECK(CheckLoaders);
REGISTER_CONTENT_CHECK(CheckPools);
REGISTER_CONTENT_CHECK(CheckPanels);
REGISTER_CONTENT_CHECK(CheckThemeVeil);
REGISTER_CONTENT_CHECK(CheckPanelVeils);
REGISTER_CONTENT_CHECK(CheckSmartButtons);
REGISTER_CONTENT_CHECK(CheckSpriteMap);

}  // namespace Zund
