#include "engine/ui/sprite.h"
#include "game/game.h"
#include "sdk/core/loading/loadable.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"

namespace Zund {

// Asks for the atlases that stay loaded. It does not wait for them: the next scene switch does.
class AtlasPreloader final : public LoadableSingleton<AtlasPreloader> {
 public:
  void StartLoading() override {
    for (const char* atlas : {"Artifacts", "RunModifiers", "Buildings", "Rarities", "Runners", "Skills",
                              "Specialties", "Types", "UI"}) {
      KolbrinSceneManager::LoadAddressable<SpriteAtlas>(atlas, 0);
    }
    FinishedLoading(true);
  }
};

REGISTER_TYPE(AtlasPreloader);

}  // namespace Zund
