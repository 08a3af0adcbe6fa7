#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace KolbrinSdk {

// A bar with an optional label.
class ProgressBar : public Component {
 public:
  static void Describe(Fields<ProgressBar>& fields);

  // Fills it to current / total, or empties it for a total of 0. It stops an animation that is under way.
  virtual void UpdateValues(double current, double total, bool animate = false,
                            bool independentTimeScale = false, float delay = 0);
  void SetLabelValue(std::string value);

  Ref<Slider> BarFill;
  Ref<Engine::Label> Label;
  // The seconds that an animated change takes.
  float AnimationSpeed = 0;

 private:
  Tween _change;
};

}  // namespace KolbrinSdk
