/*
 * Lays one row of scenery for each group of a theme and keeps the rows filled between two limits
 * while the path scrolls. Load fills the rows, Scroll moves and renews them, and ClearAll returns
 * everything to the pool. The rows share _slotOwners, the placed objects that offer slots:
 * PlaceRunObject adds to it and searches it for groups that need a slot, and RenewRow removes
 * those that leave.
 */
#include "game/runs/view/scenery/visualization_3d_environment_controller.h"

#include <glm/gtc/quaternion.hpp>

#include "game/runs/view/run_stage.h"
#include "game/runs/view/run_theme.h"
#include "game/runs/view/scenery/skybox.h"
#include "sdk/core/helpers/log_helper.h"

namespace Zund {

using namespace RunStage;

void Visualization3DEnvironmentController::Load(Vec2 limits, const RunTheme& theme,
                                                const std::vector<std::string>& excludedGroups) {
  _limits = limits;
  for (const RunObjectGroup& group : theme.Configurations) {
    if (!Contains(excludedGroups, group.Name)) FillRow(_environmentObjects.emplace_back(Row{&group, {}}));
  }
  // The y of the constant serves as z: the player's skyboxes stand at (0, 0, -4) and the enemy's
  // at (0, 100, -4).
  const Vec3 skyPosition{SKYBOX_XZ_POSITION.x, HeightOf(_teamType), SKYBOX_XZ_POSITION.y};
  for (const std::string& name : theme.SkyboxNames) {
    const Ref<Skybox> skybox = _skyboxes.emplace_back(Take(name, skyPosition)->Get<Skybox>());
    // The picture stands still until Init sets the running speed.
    skybox->SetSpeed(0);
    skybox->SetTeam(_teamType);
  }
}

void Visualization3DEnvironmentController::FillRow(Row& row) {
  float z = _limits.x + row.Group->InitialZOffset;
  // With limits of -15 and 10, separations of 2 and lengths of 4, objects stand at -13, -7, -1, 5
  // and 11: the limit is tested before the separation is added, so the last may start beyond it.
  // Separation and length must together be above 0 for the loop to end.
  while (z < _limits.y) {
    z += row.Group->GetRandomSeparation();
    z += row.Objects.emplace_back(PlaceRunObject(*row.Group, z, HeightOf(_teamType)))->GetLength();
  }
}

void Visualization3DEnvironmentController::Init() {
  for (const auto& skybox : _skyboxes) skybox->SetSpeed(RunController::RUNNERS_SPEED);
}

void Visualization3DEnvironmentController::Scroll(float distance) {
  // Everything moves before anything is placed, so that a newcomer finds its slot where it now is.
  for (const Row& row : _environmentObjects) {
    for (const auto& object : row.Objects) MoveAlong(*object, -distance);
  }
  for (Row& row : _environmentObjects) {
    // An empty row is skipped because RenewRow reads its first and last objects.
    if (!row.Objects.empty()) RenewRow(row);
  }
}

void Visualization3DEnvironmentController::RenewRow(Row& row) {
  const RunObjectGroup& group = *row.Group;
  const RunEnvironmentObject& last = *row.Objects.back();
  const float end = ZOf(last) + last.GetLength();
  // The last object's shift is taken out, so its random stray or its slot does not decide when the
  // next is due. If it stands at 3 with a shift of 1 and a length of 4, its end is 7, and a
  // minimum separation of 2 gives 2 + 7 - 1 = 8, which is below 10, so one is added.
  if (group.MinSeparationDistance + end - last.PositionVariation.z < _limits.y) {
    row.Objects.push_back(PlaceRunObject(group, end + group.GetRandomSeparation(), HeightOf(_teamType)));
  }

  const Ref<RunEnvironmentObject> first = row.Objects.front();
  if (ZOf(*first) >= _limits.x) return;
  // An object must leave the owners before it returns to the pool, or a newcomer could be given a
  // slot on it.
  std::erase(_slotOwners, first);
  row.Objects.erase(row.Objects.begin());
  GiveBack(*first);
}

void Visualization3DEnvironmentController::ClearAll() {
  _slotOwners.clear();
  // The exchange empties the member at once, while the loop goes through the old rows.
  for (const Row& row : std::exchange(_environmentObjects, {})) {
    for (const auto& object : row.Objects) GiveBack(*object);
  }
  for (const auto& skybox : std::exchange(_skyboxes, {})) GiveBack(*skybox);
}

Ref<RunEnvironmentObject> Visualization3DEnvironmentController::PlaceRunObject(const RunObjectGroup& group,
                                                                               float z, float baseHeight) {
  const bool mirrorOnX = _teamType == TeamType::ENEMY;
  const Vec2 offset = group.PositionOffsetFromPath;
  const Vec3 asked{mirrorOnX ? -offset.x : offset.x, baseHeight + offset.y, z};
  const Ref<Node> node = Take(group.GetRandomObject(), asked);
  // The half turn is applied first and the random rotation after it, so the variation acts about
  // the parent's axes for both teams.
  node->SetLocalRotation(group.GetRandomRotationVariation() * AroundAxis(mirrorOnX ? 180 : 0, Axis::UP));

  const Ref<RunEnvironmentObject> object = node->Get<RunEnvironmentObject>();
  // The shift is kept as the difference from the asked point, so adding it back gives the slot
  // itself: asked for z 10 with a slot at 8.5, it is -1.5. Without a free slot it is 0.
  object->PositionVariation =
      group.NeedsSlot ? OccupySlotNear(asked, node->Name()) - asked : group.GetRandomPositionVariation();
  node->SetLocalPosition(asked + object->PositionVariation);
  // Init must run before the object joins the owners, since it frees the slots and gives them the
  // node their positions are worked out from.
  object->Init();
  // Objects that stand in slots do not offer their own, so scenery is not stacked further.
  if (!group.NeedsSlot && !object->Slots.empty()) _slotOwners.push_back(object);
  return object;
}

// The slot's position, or the point itself when none is free.
Vec3 Visualization3DEnvironmentController::OccupySlotNear(Vec3 point, const std::string& objectName) {
  const auto distanceOf = [point](const Slot& slot) { return glm::distance(slot.GetPosition(), point); };
  Slot* nearest = nullptr;
  for (const auto& owner : _slotOwners) {
    for (Slot& slot : owner->Slots) {
      // The nearest free slot wins, and the first one found if two are equally near.
      if (!slot.occupied && (!nearest || distanceOf(slot) < distanceOf(*nearest))) nearest = &slot;
    }
  }
  if (!nearest) {
    LogHelper::Log("<color=red> Environment object '" + objectName +
                   "' could not be placed in a slot so just appeared out of place</color>");
    return point;
  }
  // The slot stays taken when its occupant leaves, until Init runs on its owner again.
  nearest->occupied = true;
  return nearest->GetPosition();
}

}  // namespace Zund
