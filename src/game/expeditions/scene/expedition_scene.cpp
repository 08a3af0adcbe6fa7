/*
 * Holds an expedition island's layout data and runs the timer of its floating chest. Each Describe
 * binds the data's names to fields, and the weights of the vegetation props are summed once they
 * are read. On being enabled, the scene hands its limits to the camera, and from the second
 * expedition on takes a chest model and starts a random wait. When that wait ends with a runner
 * assigned, ExpeditionDialog is told to add a chest; with none, the wait starts again.
 * ExpeditionDialog in turn asks the scene for its anchors, clouds and vegetation settings.
 */
#include "game/expeditions/scene/expedition_scene.h"

#include "game/expeditions/decor/clouds/sky_summit_occluding_clouds.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/tutorial_gates.h"

namespace Zund {
namespace {

constexpr int FIRST_EXPEDITION_WITH_CHESTS = 2;
constexpr const char* VARIED_PLANT = "TreeBall";
constexpr int PLANT_VARIANTS = 4;

float WithinSpan(float span) { return Random::Float(-span / 2, span / 2); }

}  // namespace

REGISTER_TYPE(ExpeditionScene);

void ExpeditionScene::Area::Describe(Fields<Area>& fields) {
  fields.Required("Center", &Area::Center).Required("Extents", &Area::Extents);
}

void ExpeditionScene::VegetationPropConfig::Describe(Fields<VegetationPropConfig>& fields) {
  fields.Required("Name", &VegetationPropConfig::Name)
      .Required("Probability", &VegetationPropConfig::Probability);
}

// TotalProbability is not a field of the data but is derived after reading, so code that changes
// Props later must call RecalculateTotalProbability itself, or GetRandomProp rolls over the wrong
// range.
void ExpeditionScene::VegetationConfig::Describe(Fields<VegetationConfig>& fields) {
  fields.Optional("PlantsCount", &VegetationConfig::PlantsCount)
      .Optional("MaxDistanceFromAnyBuilding", &VegetationConfig::MaxDistanceFromAnyBuilding)
      .Required("Props", &VegetationConfig::Props)
      .AfterRead(&VegetationConfig::RecalculateTotalProbability);
}

// Walks the running sum of weights until it reaches the roll. With weights 1 and 3 the roll lies
// between 0 and 4: 0.5 picks the first prop, while 2.5 passes the first sum of 1 and picks the
// second at 4.
std::string ExpeditionScene::VegetationConfig::GetRandomProp() const {
  const float roll = Random::Float(0, TotalProbability);
  float sum = 0;
  for (const VegetationPropConfig& prop : Props) {
    sum += prop.Probability;
    if (roll <= sum) return prop.Name;
  }
  return {};
}

std::string ExpeditionScene::VegetationConfig::GetRandomPlant() const {
  const std::string name = GetRandomProp();
  return name == VARIED_PLANT ? name + std::to_string(Random::Int(1, PLANT_VARIANTS + 1)) : name;
}

void ExpeditionScene::VegetationConfig::RecalculateTotalProbability() {
  TotalProbability = 0;
  for (const VegetationPropConfig& prop : Props) TotalProbability += prop.Probability;
}

void ExpeditionScene::ChestSpawnAreaConfig::Describe(Fields<ChestSpawnAreaConfig>& fields) {
  fields.Optional("ChestSpawnMinMaxWidth", &ChestSpawnAreaConfig::ChestSpawnMinMaxWidth)
      .Optional("ChestSpawnLength", &ChestSpawnAreaConfig::ChestSpawnLength)
      .Optional("ChestSpawnZRotation", &ChestSpawnAreaConfig::ChestSpawnZRotation)
      .Optional("ChestSpawnOffset", &ChestSpawnAreaConfig::ChestSpawnOffset);
}

void ExpeditionScene::Describe(Fields<ExpeditionScene>& fields) {
  fields.Required("CameraPreferences", &ExpeditionScene::CameraPreferences)
      .Optional("SitesPositionTranforms", &ExpeditionScene::SitesPositionTranforms)
      .Optional("ExtraVegetationArea", &ExpeditionScene::ExtraVegetationArea)
      .Required("VegetationSettings", &ExpeditionScene::VegetationSettings)
      .Optional("ChestSpawnConfig", &ExpeditionScene::ChestSpawnConfig)
      .Optional("OcluddingClouds", &ExpeditionScene::OcluddingClouds);
}

void ExpeditionScene::OnEnable() {
  // An island can also be looked at on its own, with no game around it.
  if (ExpeditionCameraController::Instance) ExpeditionCameraController::Instance->Init(CameraPreferences);
  const Ref<ExpeditionsManager> expeditions = ExpeditionsManager::Instance;
  // The model is set only here, and ScheduleChest does nothing without it, so it has to be fetched
  // before the timer is started.
  if (expeditions && expeditions->CurrentExpedition >= FIRST_EXPEDITION_WITH_CHESTS) {
    _model = expeditions->GetExpeditionAdHocModel();
    ScheduleChest();
  }
  if (OcluddingClouds) OcluddingClouds->Initialize();
}

Ref<Node> ExpeditionScene::Anchor(int position) const {
  if (position < 0 || position >= Count(SitesPositionTranforms)) {
    throw std::out_of_range(fmt::format("The island {} has no anchor {}", NodeName(), position));
  }
  return SitesPositionTranforms[position];
}

void ExpeditionScene::ScheduleChest() {
  if (!_model || !IsTutorialCompleted(CHEST_TUTORIAL)) return;
  // Stopping the old timer first keeps a repeated call from leaving two waits running, each of
  // which would bring a chest.
  _adHocCo.Stop();
  _adHocCo = After(Random::Float(_model->MinSeconds, _model->MaxSeconds), [this] { ChestIsDue(); });
}

void ExpeditionScene::ChestIsDue() {
  // With no runner assigned the chest is put off by a whole new random wait. Once a chest is
  // added, this method starts no further wait.
  if (ExpeditionSitesManager::Instance->GetRunnersAssigned() == 0) return ScheduleChest();
  ExpeditionDialog::Instance->AddAdHocChest();
}

void ExpeditionScene::ForceChest(bool major) {
  _adHocCo.Stop();
  ExpeditionDialog::Instance->ForceAddAdHocChest(major);
}

// With the default width of 30 to 35 the middle is 32.5 and the spread 5, so the chest starts 30
// to 35 units to the chosen side, and up to 20 either way along a length of 40. The offset is
// added before the rotation and so turns with the band; the camera's origin is added after it and
// does not.
Vec3 ExpeditionScene::GetChestSpawnPosition(bool rightSide) const {
  const Vec2 width = ChestSpawnConfig.ChestSpawnMinMaxWidth;
  const float middle = (width.x + width.y) / 2;
  const float across = (rightSide ? middle : -middle) + WithinSpan(width.y - width.x);
  const float along = WithinSpan(ChestSpawnConfig.ChestSpawnLength);
  return CameraPreferences.Origin + AroundAxis(ChestSpawnConfig.ChestSpawnZRotation, Axis::UP) *
                                        (ChestSpawnConfig.ChestSpawnOffset + Vec3(across, 0, along));
}

}  // namespace Zund
