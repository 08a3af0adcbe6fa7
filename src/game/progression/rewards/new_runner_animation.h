#pragma once

#include "game/progression/rewards/reward_pictures.h"

namespace Engine {
class Animator;
}

namespace Zund {

// The panel on which a new runner drops in under its name. A tap shows what it can do, and a second sends it
// off. It runs in real time, over a backdrop that is there already.
class NewRunnerAnimation final : public Component {
 public:
  static constexpr const char* PANEL = "NewRunnerAnimation";

  // Durations are seconds.
  struct NewRunnerAnimationParameters {
    static void Describe(Fields<NewRunnerAnimationParameters>& fields);

    Vec2 InitialShadowPosition{0};
    Vec3 RunnerInitialPosition{0, -1000, 0};
    float TitleAppearDelay = 0.4f;
    float TitleAppearDuration = 0.8f;
    Ease TitleAppearEasing = Ease::OutQuart;
    float TitleDisappearDuration = 0.8f;
    Ease TitleDisappearEasing = Ease::OutQuart;
    float ShadowAppearDuration = 0.4f;
    float ShadowAppearTargetValue = 0.7f;
    Ease ShadowAppearEasing = Ease::Linear;
    float RunnerLandParticleAppearDelay = 0.3f;
    Vec3 RunnerLocalJumpOutPosition{3, 0, 0};
    float RunnerDisappearDuration = 0.9f;
    float RunnerShadowTargetWidthScalarPosition = 0.5f;
    float RunnerShadowTargetPixelPosition = 400;
    float StatsAnimationDuration = 0.3f;
  };

  static void Describe(Fields<NewRunnerAnimation>& fields);

  // The template of a runner's figure, whose first child has the animator.
  static std::string FigureOf(std::string_view runnerName) {
    return fmt::format("cast/reveals/{}_reveal", runnerName);
  }

  // `completedCallback` runs once, after the panel has closed. The backdrop fades only behind the last of the
  // runners that wait.
  void Play(const std::string& runnerName, Action completedCallback, bool fadeOutBackground);
  void OnScreenClick();

 private:
  enum class Phase { Entering, Greeting, ShowingStats, Leaving };

  void ShowStats(const std::string& runnerName);
  void SetRarityLabel(int rarity);
  Routine PlayTitleAnimation();
  Routine PlayRunnerAnimation(std::string runnerName);
  void PlayStatsAnimation();
  void StopStatsAnimation();
  Routine PlayTitleExitAnimation();
  Routine PlayRunnerExitAnimation();
  Routine ClosePanel();
  Ref<Node> SpawnEffect(const std::string& name) const;

  Ref<Node> MainContent;
  Ref<Label> TitleLabelText;
  Ref<Image> RunnerShadowImage;
  Ref<Image> RenderTextureImage;
  Ref<Label> RarityLabel;
  std::vector<RarityLabelConfig> RaritiesConfig;
  Ref<Node> MultiplierGO;
  Ref<Label> AmountMultiplier;
  Ref<Node> SkillGO;
  Ref<Image> IdleSkill1;
  Ref<Image> IdleSkill1Bonus;
  Ref<Image> IdleSkill2;
  Ref<Image> IdleSkill2Bonus;
  Ref<Image> RunSkill;
  // Under the icons: the run skill's name and what each specialty skill does.
  Ref<Label> RunSkillCaption;
  Ref<Label> IdleSkill1Caption;
  Ref<Label> IdleSkill2Caption;
  // By rarity, less one. The common one is never shown.
  std::vector<Ref<Node>> RarityParticles;
  Ref<Node> TapHint;
  NewRunnerAnimationParameters AnimationParameters;

  Phase _phase = Phase::Entering;
  Ref<Node> _runner;
  Ref<Animator> _runnerAnimator;
  Action _onAnimationCompleted;
  bool _fadeOutBackground = false;
};

}  // namespace Zund
