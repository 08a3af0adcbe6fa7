/*
 * Tilts the lamp about x and z by smooth noise over game time, reading the noise along a different
 * axis for each so that the two tilts differ.
 */
#include "game/expeditions/decor/jail_animated_lamp.h"

namespace Zund {

REGISTER_TYPE(JailAnimatedLamp);

void JailAnimatedLamp::Describe(Fields<JailAnimatedLamp>& fields) {
  fields.Optional("SwingAmplitude", &JailAnimatedLamp::SwingAmplitude)
      .Optional("SwingSpeed", &JailAnimatedLamp::SwingSpeed);
}

void JailAnimatedLamp::OnUpdate() {
  const auto t = static_cast<float>(Time::Game() * SwingSpeed);
  const auto swing = [&](float noise) { return Lerp(-SwingAmplitude, SwingAmplitude, noise); };
  // With an amplitude of 15, noise of 0.5 hangs straight and 0.75 tilts by 7.5 degrees.
  GetNode()->SetLocalEuler({swing(Noise(t, 0)), 0, swing(Noise(0, t))});
}

}  // namespace Zund
