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

class SpecialtySkill;

// A tab of the runner info panel.
class IRunnerDialog : public Component {
 public:
  // The arrows have stepped to another runner.
  virtual void ShowRunner(std::shared_ptr<RunnerModel> runner) = 0;
};

// What both tabs tell of an owned runner: its type, power and level, and its three skills with their
// tooltips.
class RunnerInfoTab : public IRunnerDialog {
 public:
  static void Describe(Fields<RunnerInfoTab>& fields);

  void ShowSkillTooltip();
  void ShowSpecialtyTooltip();
  void ShowSpecialty2Tooltip();

 protected:
  // Leaves the production multiplier and the level bar to the tab.
  void ShowSummary(std::shared_ptr<RunnerModel> runner, const SpriteGroup& sprites);
  const std::string& RunnerName() const { return _runnerModel->RunnerName; }
  // The highest level of the runner's tier.
  int LevelCap() const;
  static void ShowTooltip(const std::string& text, const Ref<Node>& anchor, Vec2 offset, bool bottomTail);

  Ref<Label> AmountMultiplier;
  Ref<ProgressBar> LevelBar;

  std::shared_ptr<RunnerModel> _runnerModel;
  std::shared_ptr<RunnerUserModel> _runnerUserModel;

 private:
  void ShowRankTooltip(const std::shared_ptr<SpecialtySkill>& skill, int rank, int nextRankLevel,
                       const Ref<Node>& anchor) const;

  Ref<Image> TypeIcon;
  Ref<Label> Power;
  Ref<Label> Level;
  Ref<Image> SkillIcon;
  Ref<Image> SpecialtyIcon;
  Ref<Image> SpecialtyBonusIcon;
  Ref<Image> SpecialtyIcon2;
  Ref<Image> SpecialtyBonusIcon2;

  Ref<Node> SkillTooltipRT;
  Vec2 SkillTooltipRelativePosition{0};
  bool SkillBottomTail = true;
  Ref<Node> SpecialtyButtonRT;
  Ref<Node> Specialty2ButtonRT;
  Vec2 SpecialtyTooltipRelativePosition{0};
  bool SpecialtyBottomTail = true;
};

}  // namespace Zund
