#pragma once

#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/rules/expedition_model.h"

namespace Zund {

class SkySummitOccludingClouds;

// The root of an expedition's island: its layout, and the timer of the floating chest.
class ExpeditionScene final : public Singleton<ExpeditionScene> {
 public:
  // A box along the axes; the extents are half its size.
  struct Area {
    static void Describe(Fields<Area>& fields);

    Vec3 Center{0};
    Vec3 Extents{0};
  };

  struct VegetationPropConfig {
    static void Describe(Fields<VegetationPropConfig>& fields);

    // In the 3D pool.
    std::string Name;
    float Probability = 0;
  };

  struct VegetationConfig {
    static void Describe(Fields<VegetationConfig>& fields);

    // By weight; empty when there are no props.
    std::string GetRandomProp() const;
    // The same, with one of its variants chosen for a prop that has several.
    std::string GetRandomPlant() const;
    void RecalculateTotalProbability();

    // The number of attempts; a blocked one is not repeated.
    float PlantsCount = 300;
    float MaxDistanceFromAnyBuilding = 10;
    std::vector<VegetationPropConfig> Props;
    float TotalProbability = 0;
  };

  // The band of sky that the chest crosses from one side to the other.
  struct ChestSpawnAreaConfig {
    static void Describe(Fields<ChestSpawnAreaConfig>& fields);

    // The nearest and the farthest that it starts from the band's centre line.
    Vec2 ChestSpawnMinMaxWidth{30, 35};
    float ChestSpawnLength = 40;
    // Degrees about the vertical axis.
    float ChestSpawnZRotation = -45;
    // From the camera's origin, in the band's own frame.
    Vec3 ChestSpawnOffset{0, 12, -5};
  };

  static void Describe(Fields<ExpeditionScene>& fields);

  // Where the island of an expedition's Scene is loaded from.
  static std::string AddressOf(const std::string& sceneName) { return "islands/" + sceneName; }

  // Throws for a position that the island lacks.
  Ref<Node> Anchor(int position) const;

  // The chest
  // Starts its timer afresh; never in the first expedition, nor before the chest's tutorial is done.
  void ScheduleChest();
  // Stops the timer and shows one that stands still.
  void ForceChest(bool major);
  Vec3 GetChestSpawnPosition(bool rightSide) const;

  ExpeditionCameraController::Limits CameraPreferences;
  // By the Position of a site or of the camp.
  std::vector<Ref<Node>> SitesPositionTranforms;
  Area ExtraVegetationArea;
  VegetationConfig VegetationSettings;
  ChestSpawnAreaConfig ChestSpawnConfig;
  // May be unset.
  Ref<SkySummitOccludingClouds> OcluddingClouds;

 private:
  void OnEnable() override;
  void ChestIsDue();

  std::optional<AdHocModel> _model;
  RoutineHandle _adHocCo;
};

}  // namespace Zund
