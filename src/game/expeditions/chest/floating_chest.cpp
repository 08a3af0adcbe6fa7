/*
 * Rocks the chest's child node on each update and, when told to move, drifts the node itself to
 * the target, shrinks the child near the end and then has ExpeditionDialog pool the chest.
 */
#include "game/expeditions/chest/floating_chest.h"

#include "game/expeditions/screen/expedition_dialog.h"

namespace Zund {
namespace {

constexpr float MAX_TILT = 10;
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float FADE_SECONDS = 1;

float TiltAt(float place) {
  return Lerp(-MAX_TILT, MAX_TILT, Noise(place, static_cast<float>(Time::Game())));
}

}  // namespace

REGISTER_TYPE(FloatingChest);

void FloatingChest::Describe(Fields<FloatingChest>& fields) {
  fields.Optional("Speed", &FloatingChest::Speed);
}

void FloatingChest::Initialize(Vec3 targetPosition, bool move) {
  _targetPosition = targetPosition;
  _move = move;
  _child = GetNode()->Child(0);
  _child->SetLocalRotation(NO_ROTATION);
  _child->SetLocalScale(1);
}

float FloatingChest::Presence() const {
  // A speed of zero would divide by zero below. At the default 0.5 the fade spans the last 0.5
  // units, so 0.25 units from the target gives 0.5.
  if (!_move || Speed <= 0) return 1;
  return Clamp01(glm::distance(GetNode()->Position(), _targetPosition) / (Speed * FADE_SECONDS));
}

void FloatingChest::OnUpdate() {
  if (!_child) return;
  const Vec3 position = GetNode()->Position();
  _child->SetLocalEuler({TiltAt(position.x), 0, TiltAt(position.z)});
  if (!_move) return;

  const Vec3 next = MoveTowards(position, _targetPosition, Speed * Time::Delta());
  GetNode()->SetPosition(next);
  // Presence reads the node's position, so the move has to come first.
  _child->SetLocalScale(Presence());
  if (glm::distance(next, _targetPosition) < ARRIVAL_DISTANCE) ExpeditionDialog::Instance->PoolChest();
}

}  // namespace Zund
