#pragma once

#include "game/runners/info/runner_info_tab.h"

namespace Zund {

class RunnerInfoButton;
class TierIndicator;

// The main tab of the runner info panel, where a runner is levelled and tiered up. It follows the runner and
// the soft currency while it is enabled, and announces new skill ranks.
class RunnerInfoMainDialog final : public RunnerInfoTab {
 public:
  static void Describe(Fields<RunnerInfoMainDialog>& fields);

  static inline Ref<RunnerInfoMainDialog> Instance;

  // With `update` it is a refresh of the runner shown, and what has risen is animated.
  void Populate(std::shared_ptr<RunnerModel> runnerModel, const SpriteGroup& sprites, bool update);
  void ShowRunner(std::shared_ptr<RunnerModel> runner) override;

  // Buttons
  void LevelUp();
  // Offers the missing tokens when there are too few.
  void TierUp();
  void ShowTypeTooltip();
  void ShowLevelUpTooltip();

  // Number effects. An empty pattern is "{0}"; `formatter` names a number formatter.
  // Shows a rise beside the label for a moment, then counts it in from `value`.
  void DoNumberAdditionAnimation(Ref<Label> label, double value, Ref<Label> additionLabel,
                                 double additionValue, std::string stringPattern, std::string formatter);
  // Shows the value with a green flash.
  void DoNumberUpdateAnimation(const Ref<Label>& label, double value, std::string_view stringPattern,
                               std::string_view formatter);
  void ResetAllAnimations();

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override { ResetAllAnimations(); }

  void UpdateDialog();
  void CurrencyBalanceChanged(const std::string& key);
  void SkillRankUp(const std::string& runnerName) { ShowSkillUp(runnerName, 1); }
  void Specialty1RankUp(const std::string& runnerName) { ShowSkillUp(runnerName, 2); }
  void Specialty2RankUp(const std::string& runnerName) { ShowSkillUp(runnerName, 3); }
  static void ShowSkillUp(const std::string& runnerName, int skillIndex);
  void NoResorucesCallback();

  std::string TypeName() const;
  void ShowProduction(bool update);
  void ShowLevel(bool update);
  void ShowTier();
  void ShowSite();
  Routine CountIn(Ref<Label> label, double start, Ref<Label> additionLabel, double rise, std::string pattern,
                  std::string formatter);
  void SetAdditionValuesToZero() { _siteProductionAddition = 0; }

  Ref<Image> TypeIcon2;
  Ref<Label> TypeLabel;
  Ref<Image> RarityLabel;
  Ref<Label> RarityText;
  Ref<Node> Working;
  Ref<Image> AutoIcon;
  Ref<Label> AmountMultiplierAddition;
  Ref<Label> Level2;
  // Beside the level on its bar, the tier's cap that the bar fills toward.
  Ref<Label> LevelCapText;
  Ref<Node> LevelMaxedOut;
  Ref<Node> LevelMaxedOutExtraText;
  Ref<RunnerInfoButton> LevelUpButton;
  Ref<ProgressBar> Tokens;
  Ref<TierIndicator> Tier;
  Ref<Node> TierMaxedOut;
  Ref<RunnerInfoButton> TierUpButton;

  Ref<Node> TypeTooltipRT;
  Vec2 TypeTooltipRelativePosition{0};
  bool TypeBottomTail = true;
  Ref<Node> LevelUpButtonRT;
  Vec2 LevelUpTooltipRelativePosition{0};
  bool LevelUpBottomTail = true;

  double _siteProductionMultiplier = 0;
  // The part of it that the label has yet to count in.
  double _siteProductionAddition = 0;
  std::vector<RoutineHandle> _levelUpAnimationRoutines;
  std::vector<Tween> _numberTweens;
};

}  // namespace Zund
