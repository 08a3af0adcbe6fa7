#pragma once

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/shell/main_canvas.h"
#include "sdk/idle/generators/generator_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {

// The shipped game on its first island. Sites go by their numbers.
class IslandTest : public GameTest {
 protected:
  IslandTest() { Play("include common/arrive.play\nwait 0.5"); }

  static ExpeditionDialog& Dialog() { return *ExpeditionDialog::Instance; }
  static ExpeditionScene& Island() { return *ExpeditionScene::Instance; }
  static GeneratorManager& Generators() { return *GeneratorManager::Instance; }

  static ExpeditionSiteModel& Site(int number) {
    return *ExpeditionsManager::Instance->GetExpeditionSiteModels().at(number - 1);
  }
  static ExpeditionSiteGridItem& Overlay(int number) { return *Dialog().GetSite(Site(number).Generator); }
  static ExpeditionSiteBuilding& Building(int number) {
    return *Dialog().GetBuilding(Site(number).Generator);
  }
  static int LevelOf(int number) { return Generators().GetGeneratorAmount(Site(number).Generator); }

  // The pan range stops a little short of the outermost sites, to keep their neighbours in view.
  static bool IsCentred(int number) {
    return glm::distance(LocalToScreen(*Overlay(number).GetNode()), Screen::Size() / 2.0f) <
           Screen::Size().x / 6;
  }

  // The site's building is on the screen and takes a touch itself, clear of the bars.
  static bool IsInClearView(int number) {
    const Ref<Node> building = Overlay(number).GetNode()->FindDeep("Building");
    return building && Tools::ScreenView().TouchPointOf(building).has_value();
  }

  static void RaiseTo(int number, int level) {
    Generators().UnlockGenerator(Site(number).Generator, true);
    Generators().UpgradeGenerator(Site(number).Generator, level - LevelOf(number), true);
  }

  // How often it is raised from now on.
  template <class... Args>
  static std::shared_ptr<int> CountOf(Event<Args...>& event) {
    const auto count = std::make_shared<int>(0);
    LaunchOwner().Listen(event, [count] { ++*count; });
    return count;
  }
};

}  // namespace Zund
