#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Image;
}

namespace KolbrinSdk {

// The veil that a panel manager puts behind a popup. It catches the touches meant for what lies beneath,
// unless it is told to let them through on its way out.
class Overlay final : public Component {
 public:
  // Once: covers the parent, and a tenth more on each side, and starts out inactive.
  void Setup(float alpha, bool withAnimation);

  // Each first stops a fade that is running. Coming in, it catches touches again.
  void OverlayIn(float animTime, bool independentTimeScale);
  void OverlayOut(float animTime, bool independentTimeScale);
  // Until it comes in again: for a veil that fades out from over what the player is to touch next.
  void LetTouchesThrough();

 private:
  void OverlayInWithAnimation(float animTime, bool independentTimeScale);
  void OverlayInWithoutAnimation();
  void OverlayOutWithAnimation(float animTime, bool independentTimeScale);
  void OverlayOutWithoutAnimation();

  Ref<Image> _image;
  float _alpha = 0;
  bool _withAnimation = false;
  Tween _fade;
};

}  // namespace KolbrinSdk
