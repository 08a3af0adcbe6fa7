/*
 * Turns a current and a total into a bar's fill, set at once or animated, and writes the label
 * separately.
 */
#include "sdk/core/widgets/progress_bar.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace KolbrinSdk {

REGISTER_TYPE(ProgressBar);

void ProgressBar::Describe(Fields<ProgressBar>& fields) {
  fields.Optional("BarFill", &ProgressBar::BarFill)
      .Optional("Label", &ProgressBar::Label)
      .Optional("AnimationSpeed", &ProgressBar::AnimationSpeed);
}

void ProgressBar::UpdateValues(double current, double total, bool animate, bool independentTimeScale,
                               float delay) {
  if (!BarFill) return;
  const double share = total == 0 ? 0 : current / total;
  // Keeps the fill within 0 to 1: 150 of 100 gives 1, and -5 of 100 gives 0. A share that is not a
  // number fails the comparison and also gives 0.
  const float value = share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0;

  // An older animation would otherwise go on writing over the new value.
  _change.Kill();
  if (!animate) return BarFill->SetFillAmount(value);
  _change = Animate(BarFill).Fill(value, AnimationSpeed).Delay(delay).Unscaled(independentTimeScale);
}

void ProgressBar::SetLabelValue(std::string value) {
  if (Label) Label->SetText(std::move(value));
}

}  // namespace KolbrinSdk
