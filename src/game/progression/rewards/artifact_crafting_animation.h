#pragma once

#include "game/progression/rewards/reward_pictures.h"

namespace Zund {

// The panel on which the parts of an artifact snap together. It runs in real time, and leaves the backdrop
// shown when it closes.
class ArtifactCraftingAnimation final : public Component {
 public:
  static constexpr const char* PANEL = "ArtifactCraftingAnimation";

  // Durations are seconds.
  struct NewRunnerAnimationParameters {
    static void Describe(Fields<NewRunnerAnimationParameters>& fields);

    float BackgroundAppearDuration = 0.25f;
    float PartsAppearDuration = 0.25f;
    float PartsAppearFrecuency = 0.25f;
    Vec2 PartsAppearRandomRotationRange{-30, 30};
    float PartsCraftingFlyApartDistance = 300;
    float PartsAssembleDuration = 0.3f;
    float ArtifactBounceDuration = 0.5f;
    float GlowAppearDuration = 0.2f;
    Ease GlowAppearEasing = Ease::Linear;
    float GlowDisappearDuration = 0.2f;
    Ease GlowDisappearEasing = Ease::Linear;
    float TitleAppearDuration = 0.8f;
    float TitleAppearTargetXPosition = 0;
    Ease TitleAppearEasing = Ease::OutQuart;
    float TitleDisappearDuration = 0.8f;
    Ease TitleDisappearEasing = Ease::OutQuart;
  };

  static void Describe(Fields<ArtifactCraftingAnimation>& fields);

  // `completedCallback` runs once, after the panel has closed.
  void Play(const std::string& artifactName, Action completedCallback);
  // Only the first tap after the title has come in counts.
  void OnScreenClick();

 private:
  Routine PlayMainAnimation(std::string artifactName);
  void ShowParts();
  void AssembleParts();
  void ShowArtifact(const std::string& artifactName);
  Routine ShowTitle();
  Routine PlayMainExitAnimation();
  Routine PlayTitleExitAnimation();
  Routine ClosePanel();

  Ref<Node> MainContent;
  Ref<Node> GlowParticle;
  Ref<Label> TitleLabelText;
  Ref<Node> TapHint;
  // The first also shows the finished artifact.
  std::vector<Ref<Image>> Parts;
  float PartsAppearOrbitRadius = 100;
  float PartsAppearOrbitOffsetAngle = 0;
  float PartsAppearRadius = 2;
  NewRunnerAnimationParameters AnimationParameters;

  // As many of Parts as this artifact has.
  std::vector<Ref<Image>> _parts;
  bool _listeningToClick = false;
  Action _onAnimationCompleted;
};

}  // namespace Zund
