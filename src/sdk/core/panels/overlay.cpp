/*
 * Fades an image over the parent in and out, or switches it at once when Setup was told to do
 * without animation. Setup must run first, since it adds the image that the other methods use.
 */
#include "sdk/core/panels/overlay.h"

#include "engine/ui/image.h"

namespace KolbrinSdk {
namespace {

constexpr float OVERHANG = 0.1f;

}  // namespace

void Overlay::Setup(float alpha, bool withAnimation) {
  _image = GetNode()->Add<Image>();
  _image->SetColor(Color::CLEAR);
  GetNode()->FillParent();
  // The anchors run from -0.1 to 1.1, which is 1.2 times the parent.
  GetNode()->SetAnchors(Vec2(-OVERHANG), Vec2(1 + OVERHANG));
  _alpha = alpha;
  _withAnimation = withAnimation;
  SetActive(false);
}

void Overlay::OverlayIn(float animTime, bool independentTimeScale) {
  // A fade-out left running would end by switching the node off under the new fade-in.
  _fade.Kill();
  _image->SetTouchable(true);
  if (_withAnimation) return OverlayInWithAnimation(animTime, independentTimeScale);
  OverlayInWithoutAnimation();
}

void Overlay::OverlayOut(float animTime, bool independentTimeScale) {
  _fade.Kill();
  if (_withAnimation) return OverlayOutWithAnimation(animTime, independentTimeScale);
  OverlayOutWithoutAnimation();
}

void Overlay::LetTouchesThrough() { _image->SetTouchable(false); }

void Overlay::OverlayInWithAnimation(float animTime, bool independentTimeScale) {
  SetActive(true);
  _fade = Animate(_image).Fade(_alpha, animTime).Unscaled(independentTimeScale);
}

void Overlay::OverlayInWithoutAnimation() {
  _image->SetAlpha(_alpha);
  SetActive(true);
}

void Overlay::OverlayOutWithAnimation(float animTime, bool independentTimeScale) {
  // The node stays active until the fade ends, or it would vanish at once.
  _fade = Animate(_image).Fade(0, animTime).Unscaled(independentTimeScale).OnComplete([this] {
    SetActive(false);
  });
}

void Overlay::OverlayOutWithoutAnimation() { SetActive(false); }

}  // namespace KolbrinSdk
