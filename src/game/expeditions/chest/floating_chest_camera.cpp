/*
 * Keeps a second camera at the UI camera's position and turned on the chest passed to Follow, for
 * others to use through its render texture. Follow and Stop switch the node on and off along with
 * the target, and the late update does the framing.
 */
#include "game/expeditions/chest/floating_chest_camera.h"

#include "engine/render/camera.h"
#include "game/expeditions/chest/floating_chest.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/shell/main_canvas.h"

namespace Zund {

REGISTER_TYPE(FloatingChestCamera);

void FloatingChestCamera::Describe(Fields<FloatingChestCamera>& fields) {
  fields.Optional("FramedHeight", &FloatingChestCamera::FramedHeight);
}

void FloatingChestCamera::OnCreate() {
  Singleton::OnCreate();
  SetActive(false);
}

void FloatingChestCamera::Follow(Ref<FloatingChest> chest) {
  _target = std::move(chest);
  SetActive(true);
}

void FloatingChestCamera::Stop() {
  _target = nullptr;
  SetActive(false);
}

std::shared_ptr<RenderTexture> FloatingChestCamera::GetRenderTexture() const {
  return Get<Camera>()->TargetTexture();
}

void FloatingChestCamera::OnLateUpdate() {
  // Set before the target is checked, so the two cameras swap even with no chest to frame.
  Get<Camera>()->SetEnabled(!AnimationCamera::Instance->Cam->IsEnabled());
  if (!_target) return;
  const Vec3 eye = MainCanvas::Instance->UICamera->GetNode()->Position();
  const Vec3 aim = _target->GetNode()->Position() + Axis::UP * FOLLOW_Y_OFFSET;
  GetNode()->SetPosition(eye);
  GetNode()->LookAt(aim);
  // The angle that spans FramedHeight at the chest's distance: 4.4 seen from 10 away gives 2 *
  // atan(0.22), about 25 degrees.
  Get<Camera>()->FieldOfView = 2 * glm::degrees(std::atan2(FramedHeight / 2, glm::distance(eye, aim)));
}

}  // namespace Zund
