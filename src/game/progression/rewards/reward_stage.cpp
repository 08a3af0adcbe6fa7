/*
 * Runs the two shared pieces of the reward presentations: a camera that films figures on its own
 * layer, and a backdrop that fades in and out over a drifting pattern. Showing the backdrop
 * switches the camera on, but hiding it leaves the camera running, so whoever ends a presentation
 * must switch it off. The fade touches only the backdrop's own alpha, which is copied to the
 * pattern in each late update.
 */
#include "game/progression/rewards/reward_stage.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace Zund {
namespace {

// One tile of the pattern, so that starting over cannot be seen.
constexpr Vec2 SCROLL_DISTANCE{256, -256};
// The pattern drifts 256 / 10 = 25.6 units a second along each axis.
constexpr float SCROLL_SECONDS = 10;

}  // namespace

REGISTER_TYPE(AnimationCamera);
REGISTER_TYPE(AnimationsBackground);

void AnimationCamera::Describe(Fields<AnimationCamera>& fields) {
  fields.Required("Cam", &AnimationCamera::Cam);
}

void AnimationCamera::OnCreate() {
  Singleton::OnCreate();
  DisableCamera();
}

void AnimationCamera::EnableCamera() { Cam->SetEnabled(true); }

void AnimationCamera::DisableCamera() { Cam->SetEnabled(false); }

std::shared_ptr<RenderTexture> AnimationCamera::GetRenderTexture() { return Cam->TargetTexture(); }

// Does not switch the camera on; EnableCamera must be called for the subject to be filmed.
void AnimationCamera::Film(const Ref<Node>& subject, Vec3 position) const {
  subject->SetLayerWithDescendants(GetNode()->Layer());
  subject->SetPosition(position);
}

void AnimationsBackground::Describe(Fields<AnimationsBackground>& fields) {
  fields.Required("Background", &AnimationsBackground::Background)
      .Required("MovingBG", &AnimationsBackground::MovingBG);
}

void AnimationsBackground::Show(float duration, Ease easing) {
  Tweens::Kill(Background);
  const bool wasHiding = std::exchange(_hiding, false);
  // Fully shown and not on its way out: nothing restarts, so the pattern does not jump. A fade-in
  // that has got to 0.5 does not count as shown and starts over from 0.
  if (!wasHiding && Background->IsActiveSelf() && Background->Alpha() >= 1) return;

  Background->SetActive(true);
  Background->SetTouchable(true);
  AnimationCamera::Instance->EnableCamera();
  Background->SetColor(Color::WHITE.WithAlpha(duration > 0 ? 0 : 1));
  if (duration > 0) Animate(Background).Fade(1, duration).Eased(easing).Unscaled();
  StartScrolling();
}

void AnimationsBackground::Hide(float duration, Ease easing) {
  Tweens::Kill(Background);
  Tweens::Kill(MovingBG);
  // Stays set after the fade has ended, until the next Show clears it.
  _hiding = true;
  // The reward it stood behind is done: the screen beneath answers at once, not once the fade ends.
  Background->SetTouchable(false);
  // A timed fade starts from full opacity, even when it cuts a fade-in short.
  Background->SetColor(Color::WHITE.WithAlpha(duration > 0 ? 1 : 0));
  if (duration <= 0) return Background->SetActive(false);
  Animate(Background).Fade(0, duration).Eased(easing).Unscaled().OnComplete([this] {
    Background->SetActive(false);
  });
}

// Unlike Show, leaves a fade-in under way alone. The camera is switched on separately because it
// may be off while the backdrop still stands.
void AnimationsBackground::Keep(float duration) {
  if (_hiding || !Background->IsActiveSelf()) Show(duration, Ease::Linear);
  AnimationCamera::Instance->EnableCamera();
}

void AnimationsBackground::ForceStop() {
  Tweens::Kill(Background);
  // Takes back the touches that Hide gave up.
  Background->SetTouchable(true);
  Background->SetColor(Color::WHITE);
}

void AnimationsBackground::OnLateUpdate() {
  if (Background->IsActiveSelf()) MovingBG->Get<Image>()->SetAlpha(Background->Alpha());
}

void AnimationsBackground::StartScrolling() {
  // An earlier endless move has to go first, or two would drive the same node.
  Tweens::Kill(MovingBG);
  MovingBG->SetAnchoredPosition(Vec2(0));
  Animate(MovingBG).AnchoredMove(SCROLL_DISTANCE, SCROLL_SECONDS).Eased(Ease::Linear).Loops(FOREVER);
}

}  // namespace Zund
