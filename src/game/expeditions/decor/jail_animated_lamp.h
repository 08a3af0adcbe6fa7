#pragma once

#include "game/game.h"

namespace Zund {

// Sways a hanging lamp, irregularly, about its node.
class JailAnimatedLamp final : public Component {
 public:
  static void Describe(Fields<JailAnimatedLamp>& fields);

  float SwingAmplitude = 15;  // Degrees.
  float SwingSpeed = 0.5f;

 private:
  void OnUpdate() override;
};

}  // namespace Zund
