#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Image;
}

namespace KolbrinSdk {

// The veil that a panel manager puts behind a popup. It catches the touches meant for what lies beneath.
class Overlay final : public Component {
 public:
  // Once: covers the parent, and a tenth more on each side, and starts out inactive.
  void Setup(float alpha, bool withAnimation);

  // Each first stops a fade that is running.
  void OverlayIn(float animTime, bool independentTimeScale);
  void OverlayOut(float animTime, bool independentTimeScale);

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
