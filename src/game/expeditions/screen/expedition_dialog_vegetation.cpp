// The plants that the expedition screen scatters between the buildings.

#include "engine/render/camera.h"
#include "engine/render/navigation_surface.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/scene/scenery_seed.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/idle/generators/generator_manager.h"

namespace Zund {
namespace {

// The room that an anchor and each of its props keep free.
constexpr float CLEARANCE = 3;
constexpr float FARTHEST_PUSH = 10;
constexpr float FAR_ANCHOR = 1000;
constexpr float TREE_SIGHT_DISTANCE = 15.4f;
constexpr float GROUND_REACH = 1;
constexpr int MAX_SEARCHES = 100;
constexpr const char* TALL_TREE = "TreeExpedition";

// Extents are full side lengths, so an extent of 40 moves the point by -20 to 20 from the center.
// Each call draws three numbers, one for each axis.
Vec3 DrawPointIn(const ExpeditionScene::Area& area) {
  Vec3 point = area.Center;
  for (const int axis : {0, 1, 2})
    point[axis] += Random::Float(-area.Extents[axis] / 2, area.Extents[axis] / 2);
  return point;
}

// A point that is too near its nearest anchor, or too far from it, goes to that anchor's far side. The first
// anchor counts only when it is alone.
Vec3 KeptNearAnchors(Vec3 point, const ExpeditionScene& scene) {
  Vec3 nearest = scene.Anchor(0)->Position();
  // With a single anchor the loop below never runs and the distance stays at its maximum, so the
  // point is always moved to the far side of that anchor.
  float nearestDistance = std::numeric_limits<float>::max();
  for (int i = 1; i < Count(scene.SitesPositionTranforms); ++i) {
    const Vec3 anchor = scene.Anchor(i)->Position();
    const float distance = glm::distance(anchor, point);
    if (nearestDistance <= FAR_ANCHOR && distance >= nearestDistance) continue;
    nearest = anchor;
    nearestDistance = distance;
  }
  if (nearestDistance >= CLEARANCE &&
      nearestDistance <= scene.VegetationSettings.MaxDistanceFromAnyBuilding) {
    return point;
  }
  // The direction runs from the point through the anchor and beyond. With the anchor at x = 10, a
  // point at x = 12 and a push of 5, the result is x = 5. Another anchor may be close to the new
  // place; OclussionTest catches that later.
  return nearest + Normalized(nearest - point) * Random::Float(CLEARANCE, FARTHEST_PUSH);
}

// Tells whether the tree's crown comes close to the line of sight through the anchor. The camera's
// direction serves for all anchors, wherever they are on the screen.
bool HidesFromCamera(Vec3 treeFoot, Vec3 anchor) {
  if (glm::distance(anchor, treeFoot) > TREE_SIGHT_DISTANCE) return false;
  const Vec3 toCamera = -MainCanvas::Instance->UICamera->GetNode()->Forward();
  return std::ranges::any_of(ExpeditionSiteBuildingProp::ObstructionPointsAt(treeFoot), [&](Vec3 crown) {
    // For a direction of length one, the length of the cross product is the distance from the
    // line. With direction (0, 0, 1) and an offset of (3, 4, 10) it is 5: the depth of 10 does not
    // count.
    return glm::length(glm::cross(toCamera, crown - anchor)) <
           ExpeditionSiteBuildingProp::OcclussionVolumeRadius;
  });
}

// Slots that are not shown yet at this level keep no room free, so a plant that fits now may be in
// the way once the site has risen.
bool CrowdsProp(Vec3 point, const ExpeditionSiteBuilding& building, int level) {
  for (int slot = 0; slot < Count(building.Props); ++slot) {
    if (ExpeditionSiteBuilding::ShowsProp(slot, level) &&
        glm::distance(building.PropPosition(slot), point) < CLEARANCE) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ExpeditionDialog::RegenerateVegetation() {
  ClearVegetation();
  // The island may have gone since this was scheduled.
  if (!_sceneInstance.IsLoaded() || !ExpeditionScene::Instance) return;

  ExpeditionScene& scene = *ExpeditionScene::Instance;
  scene.VegetationSettings.RecalculateTotalProbability();
  struct Planting {
    std::string Name;
    Vec3 Point;
    float Yaw;
  };
  std::vector<Planting> plantings;
  {
    const ScenerySeed seed(PlayerSeedText());
    // PlantsCount limits the attempts, not the plants: 30 attempts of which 8 are turned down
    // leave 22 plants.
    for (int attempt = 0; static_cast<float>(attempt) < scene.VegetationSettings.PlantsCount; ++attempt) {
      const std::optional<Vec3> point = GetRandomPointInsideVegetationArea(scene);
      std::string name = scene.VegetationSettings.GetRandomPlant();
      // Name and yaw are drawn before the spot is judged. A rejected attempt thus uses up the same
      // numbers as an accepted one, and the plants after it stay where they were.
      const float yaw = Random::Float(0, 180);
      if (!point || name.empty() || OclussionTest(scene, *point, name == TALL_TREE)) continue;
      plantings.push_back({std::move(name), *point, yaw});
    }
  }

  // Plants are taken from the pool only when all places are settled, since an object that wakes
  // may draw random numbers itself and would shift the places still to come.
  for (const Planting& planting : plantings) {
    const Ref<Node> plant = MainCanvas::Instance->Pool3D->Take(planting.Name, scene.GetNode());
    plant->SetLocalScale(1);
    plant->SetPosition(planting.Point);
    plant->SetLocalEuler({0, planting.Yaw, 0});
    _extraVegetation.push_back(plant);
  }
}

void ExpeditionDialog::ClearVegetation() { MainCanvas::Instance->Pool3D->PoolAll(_extraVegetation); }

std::optional<Vec3> ExpeditionDialog::GetRandomPointInsideVegetationArea(const ExpeditionScene& scene) {
  for (int search = 0; search < MAX_SEARCHES; ++search) {
    // The ground point is returned, not the drawn one, so it can lie a little nearer to an anchor
    // than KeptNearAnchors left it.
    const Vec3 point = KeptNearAnchors(DrawPointIn(scene.ExtraVegetationArea), scene);
    if (const std::optional<Vec3> ground = NavigationSurface::NearestPoint(point, GROUND_REACH))
      return ground;
  }
  return std::nullopt;
}

// Any plant must keep its distance, but only a tree is tested against the line of sight.
bool ExpeditionDialog::OclussionTest(const ExpeditionScene& scene, Vec3 point, bool isTree) const {
  const auto isInTheWayOf = [&](Vec3 anchor) {
    return glm::distance(anchor, point) < CLEARANCE || (isTree && HidesFromCamera(point, anchor));
  };
  // A negative position stands for no camp.
  const int camp = _expeditionModel->CampSitePos;
  if (camp >= 0 && isInTheWayOf(scene.Anchor(camp)->Position())) return true;

  return std::ranges::any_of(_buildings, [&](const Ref<ExpeditionSiteBuilding>& building) {
    const int level = GeneratorManager::Instance->GetGeneratorAmount(building->SiteName);
    // A site at level 0 keeps nothing free, neither around its anchor nor around its props.
    return level > 0 &&
           (isInTheWayOf(building->GetNode()->Position()) || CrowdsProp(point, *building, level));
  });
}

}  // namespace Zund
