/*
 * Times an effect from the moment it is enabled, optionally drifting it along the z axis, and
 * hands its node to the interface pool or the 3D pool when the time is up.
 */
#include "game/shell/poolable_particle_system.h"

#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

constexpr Vec3 RUN_SCENE_VELOCITY{0, 0, -5};

}  // namespace

REGISTER_TYPE(PoolableParticleSystem);

void PoolableParticleSystem::Describe(Fields<PoolableParticleSystem>& fields) {
  fields.Optional("IsUIParticle", &PoolableParticleSystem::IsUIParticle)
      .Optional("Duration", &PoolableParticleSystem::Duration)
      .Optional("UseUnscaledTime", &PoolableParticleSystem::UseUnscaledTime)
      .Optional("ShouldMoveWithRunScene", &PoolableParticleSystem::ShouldMoveWithRunScene);
}

void PoolableParticleSystem::OnUpdate() {
  if (Duration <= 0) return;
  if (ShouldMoveWithRunScene)
    GetNode()->SetPosition(GetNode()->Position() + RUN_SCENE_VELOCITY * Time::Delta());
  const Ref<MainCanvas> main = MainCanvas::Instance;
  // Enabled at 10 with a Duration of 2, it goes back on the first update after 12. Without a main
  // canvas it tries again on the next update.
  if (Now() <= _initialTime + Duration || !main) return;
  (IsUIParticle ? main->UIPool : main->Pool3D)->PoolObject(GetNode(), !IsUIParticle);
}

}  // namespace Zund
