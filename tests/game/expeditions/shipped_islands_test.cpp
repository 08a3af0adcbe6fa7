#include "engine/render/gpu/graphics_context.h"
#include "engine/render/screen_picture.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/scene_loader.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

constexpr int MOST_DRAW_CALLS = 120;
constexpr int MOST_TRIANGLES = 60'000;
constexpr int LEVEL_WITH_ALL_PROPS = 100;
constexpr int FRAMES_TO_SETTLE = 95;
// The room that a site's overlay needs, across the screen or else in depth.
constexpr Vec2 SITE_SPACING{10.5f, 29};
// An overlay is narrower at its coin and building than at its plate below them, so two sites may stand
// nearer, both across and in depth, where the farther one's plate lies beside the nearer one's coin and
// building and above its plate: at the farthest zoom, half a plate and half a building are 151 pixels
// across and the top of a plate lies 76 below its site.
constexpr Vec2 NESTED_SPACING{7.3f, 5.5f};

// The parameter is the expedition.
class ShippedIsland : public GameTest, public testing::WithParamInterface<int> {
 protected:
  ShippedIsland() {
    Play("tutorials done");
    Arrive();
    PlayerManager::Instance->SetCounter("currentExpedition", GetParam(), "MainGame");
    Play("relaunch");
    Arrive();
  }

  void Arrive() {
    RunUntil([] { return SceneLoader::Instance && SceneLoader::Instance->IsLoaded; }, 120);
  }

  static void BuildAndStaffEverySite() {
    RunnersManager& roster = *RunnersManager::Instance;
    for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
      GeneratorManager::Instance->UnlockGenerator(site->Generator, true);
      GeneratorManager::Instance->PurchaseGenerator(site->Generator, LEVEL_WITH_ALL_PROPS, true);
      const auto type = static_cast<RunnerType>(ExpeditionsManager::Instance->GetSiteType(site->Generator));
      const auto runner = FirstWhere(roster.GetRunnersByType(type), [](const auto& candidate) {
        return !ExpeditionSitesManager::Instance->IsRunnerAssigned(candidate->RunnerName);
      });
      roster.UnlockRunner(runner->RunnerName, false, false);
      ExpeditionSitesManager::Instance->AssignRunner(runner->RunnerName, site->Generator);
    }
    ExpeditionDialog::Instance->Refresh();
  }

  // Of a frame in which the shadows of all that stands still are known already.
  DrawCounts MeasureFrame() {
    GraphicsContext::Require();
    for (int frame = 0; frame < FRAMES_TO_SETTLE; ++frame) {
      Play("wait 0.03");
      DrawCounts::Current() = {};
      DrawScreen();
    }
    return DrawCounts::Current();
  }
};

TEST_P(ShippedIsland, HasRoomForItsSitesAndGroundForItsPlants) {
  const std::vector<Ref<Node>> anchors = ExpeditionScene::Instance->SitesPositionTranforms;
  ASSERT_EQ(anchors.size(), ExpeditionsManager::Instance->GetExpeditionSiteModels().size() + 1);
  for (int i = 0; i < Count(anchors); ++i) {
    for (int other = 0; other < i; ++other) {
      const Vec3 apart = glm::abs(anchors[i]->LocalPosition() - anchors[other]->LocalPosition());
      EXPECT_TRUE(apart.x >= SITE_SPACING.x || apart.z >= SITE_SPACING.y ||
                  (apart.x >= NESTED_SPACING.x && apart.z >= NESTED_SPACING.y))
          << i << " and " << other;
    }
  }
  Play("wait 1");
  EXPECT_GT(Count(ExpeditionDialog::Instance->Vegetation()), 5 * Count(anchors));
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedIsland, testing::Range(1, 17));

class FullestIsland : public ShippedIsland {};

TEST_P(FullestIsland, StaysWithinTheDrawingBudget) {
  BuildAndStaffEverySite();
  ExpeditionCameraController::Instance->CenterOn(ExpeditionScene::Instance->GetNode(), false, -1, 0);
  Play("wait 3");
  const DrawCounts drawn = MeasureFrame();
  EXPECT_LE(drawn.Calls, MOST_DRAW_CALLS);
  EXPECT_LE(drawn.Triangles, MOST_TRIANGLES);
}

INSTANTIATE_TEST_SUITE_P(OfEachTheme, FullestIsland, testing::Values(6, 10, 16));

}  // namespace
}  // namespace Zund
