#pragma once

#include "engine/render/camera.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "tests/support/backend_test.h"

namespace Zund {

// What the decor needs of the game: a camera that looks down along +z at the origin, the shipped 3D pool and
// the stack of video bonuses.
class DecorTest : public BackendTest {
 protected:
  DecorTest() {
    Boot();
    Make<AdMultiplierManager>();
    const Ref<MainCanvas> canvas = Make<MainCanvas>();
    canvas->UICamera = Build(R"({"at": [0, 30, -30], "rotation": [45, 0, 0], "Camera": {}})")->Get<Camera>();
    WriteContent("templates/Pool.json",
                 R"({"ObjectPool": {"ObjectPoolAssets": [{"$include": "lists/pools/3d"}]}})");
    canvas->Pool3D = Instantiate("Pool")->Get<ObjectPool>();
    RunUntil([&] { return canvas->Pool3D->IsInited(); });
  }

  void StackAds(int count) {
    Player().SetCounter(CountersConstants::ADS_STACKED, count, MAIN);
    (count > 0 ? AdMultiplierManager::OnAdStacked : AdMultiplierManager::OnAdUnstacked).Raise();
  }
};

MATCHER_P2(IsNear, point, distance, "") {
  *result_listener << fmt::format("at ({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, point) <= distance;
}

}  // namespace Zund
