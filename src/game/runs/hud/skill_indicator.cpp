/*
 * Grows a skill's icon, holds it, shrinks it and returns it to the pool, while each late update
 * moves it over a world node. Init has to be called on each use, since it sets the node and camera
 * to follow and restarts the animation.
 */
#include "game/runs/hud/skill_indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/shell/main_canvas.h"

namespace Zund {

namespace {

constexpr float WORLD_OFFSET = 0.75f;
constexpr float POP_SECONDS = 0.25f;
constexpr float HOLD_SECONDS = 0.5f;

}  // namespace

REGISTER_TYPE(SkillIndicator);

void SkillIndicator::Describe(Fields<SkillIndicator>& fields) {
  fields.Required("Image", &SkillIndicator::Image);
}

void SkillIndicator::Init(std::shared_ptr<Sprite> sprite, Ref<Node> targetToFollow,
                          Ref<Camera> targetCamera) {
  _targetToFollow = std::move(targetToFollow);
  _targetCamera = std::move(targetCamera);
  Image->SetSprite(std::move(sprite));
  // A pooled node could still carry an older animation, whose end would return it to the pool too
  // early.
  Tweens::Kill(GetNode());
  GetNode()->SetLocalScale(0);
  Animate(GetNode()).Scale(1, POP_SECONDS).Eased(Ease::OutQuart);
  // The shrinking starts at 0.25 + 0.5 = 0.75 seconds and ends at 1, when the icon goes back.
  Animate(GetNode())
      .Scale(0, POP_SECONDS)
      .Delay(POP_SECONDS + HOLD_SECONDS)
      .Eased(Ease::InQuart)
      .OnComplete([this] { MainCanvas::Instance->UIPool->PoolObject(GetNode()); });
}

void SkillIndicator::OnLateUpdate() {
  if (!_targetToFollow || !_targetCamera) return;
  const Vec2 seenAt = _targetCamera->WorldToViewport(_targetToFollow->Position() + Axis::UP * WORLD_OFFSET);
  // The viewport position is a share of the view: (0.5, 0.25) on a 400 by 200 picture gives (200,
  // 50).
  GetNode()->SetAnchoredPosition(seenAt * GetNode()->Parent()->Size());
}

}  // namespace Zund
