#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/shell/sprite_group.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class TierIndicator;

// Compares a runner before and after its next tier, and takes it there.
class TierUpDialog final : public Component {
 public:
  static void Describe(Fields<TierUpDialog>& fields);

  // For an owned runner below its top tier.
  void Populate(const std::string& runnerName);
  void Activate() { Content->SetActive(true); }

  // Buttons
  void TierUp();
  void Back();

 private:
  void LoadSprites(const RunnerModel& runner);

  Ref<Node> Content;
  Ref<Image> PrevRunnerIcon;
  Ref<Image> PrevRunnerPortrait;
  Ref<Image> PrevRunnerBg;
  Ref<Image> AfterRunnerIcon;
  Ref<Image> AfterRunnerPortrait;
  Ref<Image> AfterRunnerBg;
  Ref<TierIndicator> PrevStars;
  Ref<TierIndicator> AfterStars;
  Ref<Label> PrevLevel;
  Ref<Label> AfterLevel;
  Ref<Label> PrevProd;
  Ref<Label> AfterProd;
  Ref<Label> PrevPower;
  Ref<Label> AfterPower;
  Ref<Label> Tokens;
  // Fills with the tokens owned towards the price, as the info screen's token bar does.
  Ref<ProgressBar> TokensBar;
  // The first two show the specialty, under the effects Specialty1 and Specialty2; the third is the run
  // skill.
  Ref<Image> Skill1;
  Ref<Image> Skill2;
  Ref<Image> Skill3;
  Ref<Image> Specialty1;
  Ref<Image> Specialty2;

  std::string _runnerName;
};

}  // namespace Zund
