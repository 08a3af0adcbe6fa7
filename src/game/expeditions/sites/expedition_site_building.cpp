/*
 * Dresses a site's building to suit its level and sends a worker to its cart when the site's coins
 * are collected. SetVisuals empties the slots in Props and fills them from the shared pool, with
 * plants at level 0 and with props above it, as far as the level allows. Its draws run under a
 * seed made from the site's name and speciality, so the order and number of draws matter
 * everywhere in that path. The worker's path is separate: the collection event leads to
 * SpawnWorker, which does nothing until Initialize has supplied the generator.
 */
#include "game/expeditions/sites/expedition_site_building.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/application.h"
#include "game/expeditions/decor/workers/rope_worker.h"
#include "game/expeditions/decor/workers/worker.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/scene/scenery_seed.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/generators/resource_generation_manager.h"

namespace Zund {
namespace {

constexpr const char* ROPE_WORKER = "RopeWorker";
constexpr float WORKER_STOPS_SHORT_BY = 0.4f;

ObjectPool& Pool() { return *MainCanvas::Instance->Pool3D; }

// Elsewhere the building would hide the climber.
bool FacesTheWall(const Prop& slot) { return slot.Position.x >= -1 && slot.Position.z >= 0; }

}  // namespace

REGISTER_TYPE(ExpeditionSiteBuilding);
REGISTER_TYPE(ExpeditionSiteBuildingProp);

void Prop::Describe(Fields<Prop>& fields) {
  fields.Optional("Type", &Prop::Type)
      .Required("Position", &Prop::Position)
      .Optional("YRotation", &Prop::YRotation);
}

void PropPlayerData::Describe(Fields<PropPlayerData>& fields) {
  fields.Optional("Id", &PropPlayerData::Id).Optional("RandomYRotation", &PropPlayerData::RandomYRotation);
}

void ExpeditionSiteBuildingProp::Describe(Fields<ExpeditionSiteBuildingProp>& fields) {
  fields.Optional("RandomRotationRange", &ExpeditionSiteBuildingProp::RandomRotationRange)
      .Optional("IsTree", &ExpeditionSiteBuildingProp::IsTree);
}

// Gives one point above the foot for each height along the trunk. The screen's vegetation uses
// them to test whether a tree would hide a site.
std::vector<Vec3> ExpeditionSiteBuildingProp::ObstructionPointsAt(Vec3 foot) {
  std::vector<Vec3> points;
  for (const float height : OcclussionVolumeOriginsAlongTrunk) points.push_back(foot + Axis::UP * height);
  return points;
}

void ExpeditionSiteBuilding::Describe(Fields<ExpeditionSiteBuilding>& fields) {
  fields.Optional("RopeAttachPoints", &ExpeditionSiteBuilding::RopeAttachPoints)
      .Optional("Prop1by1", &ExpeditionSiteBuilding::Prop1by1)
      .RefersTo("template")
      .Optional("Prop2by1", &ExpeditionSiteBuilding::Prop2by1)
      .RefersTo("template")
      .Optional("VegetationAssets", &ExpeditionSiteBuilding::VegetationAssets)
      .Required("UnlockParticles", &ExpeditionSiteBuilding::UnlockParticles)
      .Required("RankUpParticles", &ExpeditionSiteBuilding::RankUpParticles)
      .Required("Props", &ExpeditionSiteBuilding::Props)
      .Required("EntranceMarker", &ExpeditionSiteBuilding::EntranceMarker)
      .Required("RunnerMarker", &ExpeditionSiteBuilding::RunnerMarker);
}

void ExpeditionSiteBuilding::OnEnable() {
  ListenWhileEnabled(ResourceGenerationManager::OnGeneratorCollected,
                     &ExpeditionSiteBuilding::GeneratorCollected);
}

void ExpeditionSiteBuilding::Initialize(std::shared_ptr<GeneratorItemModel> generatorItemModel) {
  _generatorModel = std::move(generatorItemModel);
}

// With thresholds 5, 10 and 25, slot 0 is always shown, slot 1 from level 5, and slot 2 and all
// later ones from level 10. With one threshold or none, every slot is shown. The screen's
// vegetation asks the same question to keep room around visible props.
bool ExpeditionSiteBuilding::ShowsProp(int slot, int level) {
  const std::vector<int>& thresholds = ExpeditionsManager::Instance->SiteVisualUpgradesProgression();
  const int step = std::min(Count(thresholds) - 1, slot);
  return step <= 0 || level >= thresholds[step - 1];
}

void ExpeditionSiteBuilding::SetVisuals(int level) {
  if (VegetationAssets) VegetationAssets->SetActive(level == 0);
  // The level is not part of the seed. With rising thresholds the slots shown are the first ones
  // in order, so a higher level adds props behind them and leaves the earlier draws as they were.
  const ScenerySeed seed(
      fmt::format("{}-{}", SiteName, ExpeditionsManager::Instance->GetSiteSpeciality(SiteName)));
  // The order is settled once, as shuffling an already shuffled list would give a new order on
  // each call. The restart lets the first call go on with the same numbers as later calls, which
  // skip the shuffle.
  if (!std::exchange(_propsOrdered, true)) {
    OrderProps();
    seed.Restart();
  }

  // All is drawn before anything is shown: a prop that comes to life draws numbers of its own.
  Clear();
  for (int i = 0; i < Count(Props); ++i) {
    if (level == 0) {
      Fill(Props[i], ExpeditionScene::Instance->VegetationSettings.GetRandomPlant());
    } else if (ShowsProp(i, level)) {
      Fill(Props[i], DrawPropName(Props[i]));
    }
  }
  // Climbers are initialized only after they have been made active.
  for (const Prop& slot : Props) {
    if (!slot.Instance) continue;
    slot.Instance->SetActive(true);
    if (const Ref<RopeWorker> climber = slot.Instance->Get<RopeWorker>()) climber->Initialize(this);
  }
}

// The cart moves to the front and the others keep their order: a, b, cart, c becomes cart, a, b,
// c. Slot 0 has no threshold, so the cart is there from level 1. Slot numbers given to
// PropPosition refer to this order.
void ExpeditionSiteBuilding::OrderProps() {
  Random::Shuffle(Props);
  const auto cart = std::ranges::find(Props, PropType::Goldcart, &Prop::Type);
  if (cart != Props.end()) std::rotate(Props.begin(), cart, cart + 1);
}

std::string ExpeditionSiteBuilding::DrawPropName(const Prop& slot) const {
  if (slot.Type == PropType::Goldcart) return "GoldCart";
  const std::vector<std::string>& names = slot.Type == PropType::TwoByOne ? Prop2by1 : Prop1by1;
  if (names.empty()) return {};
  // One number is drawn whether or not the slot suits a climber, so the replacement below does not
  // disturb later draws.
  const int index = Random::Int(0, Count(names));
  const bool canClimb = FacesTheWall(slot) && !RopeAttachPoints.empty();
  // A climber without a wall or a rope gives way to the next name, wrapping at the end: of two
  // names with the climber at index 1, index (1 + 1) % 2 = 0 is taken.
  return names[index] == ROPE_WORKER && !canClimb ? names[(index + 1) % names.size()] : names[index];
}

// Leaves the instance inactive, for SetVisuals to switch on once all slots are filled. An empty
// name leaves the slot empty and draws nothing.
void ExpeditionSiteBuilding::Fill(Prop& slot, const std::string& objectName) {
  if (objectName.empty()) return;
  // A new instance wakes at once, so only a draw made beforehand is the same for new and used ones.
  const float turn = Random::Float(-1, 1);
  const int next = Random::Int(0, INT32_MAX);
  slot.Instance = Pool().GetObjectForType(objectName, GetNode());
  // Waking may have used up any amount of random numbers. Seeding with the number drawn beforehand
  // brings the following slots back to a known state, and it happens before the null test so that
  // a failed object does not change them either.
  Random::Seed(next);
  if (!slot.Instance) return;

  const Ref<ExpeditionSiteBuildingProp> prop = slot.Instance->Get<ExpeditionSiteBuildingProp>();
  slot.Instance->SetActive(false);
  slot.Instance->SetLocalPosition(slot.Position);
  slot.Instance->SetLocalScale(1);
  // A slot at 90 degrees with a range of 30 and a turn of -0.5 ends up at 75. An object without
  // the prop component keeps the slot's own angle.
  slot.Instance->SetLocalEuler({0, slot.YRotation + (prop ? turn * prop->RandomRotationRange : 0), 0});
}

void ExpeditionSiteBuilding::Clear() {
  for (Prop& slot : Props) {
    // The slot is emptied as its object goes back, so a second Clear cannot return the same object
    // twice.
    if (slot.Instance) Pool().PoolObject(std::exchange(slot.Instance, nullptr));
  }
}

// Comes from the slot and not from its instance, so it also works for an empty slot. An index out
// of range throws.
Vec3 ExpeditionSiteBuilding::PropPosition(int slot) const {
  return GetNode()->PointToWorld(Props.at(slot).Position);
}

std::vector<Vec3> ExpeditionSiteBuilding::GetWorldRopeAttachPoints() const {
  std::vector<Vec3> points;
  for (const Vec3 point : RopeAttachPoints) points.push_back(GetNode()->PointToWorld(point));
  return points;
}

void ExpeditionSiteBuilding::DoUnlockAnimation() { UnlockParticles->Play(); }

void ExpeditionSiteBuilding::DoRankUpAnimation() { RankUpParticles->Play(); }

void ExpeditionSiteBuilding::GeneratorCollected(const std::string& site) {
  // The event names the site collected, and each building answers only to its own. No worker is
  // sent while the application is out of focus.
  if (site == SiteName && Application::Current().IsFocused()) SpawnWorker();
}

void ExpeditionSiteBuilding::SpawnWorker() {
  const auto slot = std::ranges::find(Props, PropType::Goldcart, &Prop::Type);
  if (slot == Props.end() || !_generatorModel) return;
  const Vec3 cart = GetNode()->PointToWorld(slot->Position);

  const Ref<Worker> worker = Pool().Take<Worker>("Worker", GetNode());
  // The walk is given the length of one production interval, read anew for each worker.
  worker->TravelDuration =
      static_cast<float>(GeneratorManager::Instance->GetProductionInterval(*_generatorModel));
  worker->Origin = EntranceMarker->Position();
  // The target lies on the line from the cart to the entrance, short of the cart: with the cart at
  // x = 0 and the entrance at x = 5, the worker stops at x = 0.4.
  worker->Target = cart + Normalized(worker->Origin - cart) * WORKER_STOPS_SHORT_BY;
  worker->DoAnimation();
}

}  // namespace Zund
