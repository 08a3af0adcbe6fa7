/*
 * Plays the crafting of one artifact: its parts appear scattered, fly apart, meet in the middle
 * and give way to the whole picture, then a title slides in. Play hides the stage, chooses the
 * images and asks for their sprites, and the loading callback starts PlayMainAnimation, which runs
 * the steps in order. That routine ends by opening the panel to a tap, and OnScreenClick then
 * starts ClosePanel. The steps share `_parts`, whose first image becomes the finished artifact.
 * Waits are in real seconds and tweens are unscaled, so the two stay in step when game time is
 * slowed or stopped.
 */
#include "game/progression/rewards/artifact_crafting_animation.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {
namespace {

constexpr Vec3 BOUNCE_PUNCH{0.5f};
constexpr Vec3 BOUNCE_SHAKE{25, 25, 0};
// Held after the artifact has shrunk away, before the main exit counts as done.
constexpr float EXIT_PAUSE_SECONDS = 0.2f;

}  // namespace

REGISTER_TYPE(ArtifactCraftingAnimation);

void ArtifactCraftingAnimation::NewRunnerAnimationParameters::Describe(
    Fields<NewRunnerAnimationParameters>& fields) {
  using Self = NewRunnerAnimationParameters;
  fields.Optional("BackgroundAppearDuration", &Self::BackgroundAppearDuration)
      .Optional("PartsAppearDuration", &Self::PartsAppearDuration)
      .Optional("PartsAppearFrecuency", &Self::PartsAppearFrecuency)
      .Optional("PartsAppearRandomRotationRange", &Self::PartsAppearRandomRotationRange)
      .Optional("PartsCraftingFlyApartDistance", &Self::PartsCraftingFlyApartDistance)
      .Optional("PartsAssembleDuration", &Self::PartsAssembleDuration)
      .Optional("ArtifactBounceDuration", &Self::ArtifactBounceDuration)
      .Optional("GlowAppearDuration", &Self::GlowAppearDuration)
      .Optional("GlowAppearEasing", &Self::GlowAppearEasing)
      .Optional("GlowDisappearDuration", &Self::GlowDisappearDuration)
      .Optional("GlowDisappearEasing", &Self::GlowDisappearEasing)
      .Optional("TitleAppearDuration", &Self::TitleAppearDuration)
      .Optional("TitleAppearTargetXPosition", &Self::TitleAppearTargetXPosition)
      .Optional("TitleAppearEasing", &Self::TitleAppearEasing)
      .Optional("TitleDisappearDuration", &Self::TitleDisappearDuration)
      .Optional("TitleDisappearEasing", &Self::TitleDisappearEasing);
}

// The nodes, label and images are used without a null check and so are Required. The numbers have
// defaults in the header.
void ArtifactCraftingAnimation::Describe(Fields<ArtifactCraftingAnimation>& fields) {
  using Self = ArtifactCraftingAnimation;
  fields.Required("MainContent", &Self::MainContent)
      .Required("GlowParticle", &Self::GlowParticle)
      .Required("TitleLabelText", &Self::TitleLabelText)
      .Required("TapHint", &Self::TapHint)
      .Required("Parts", &Self::Parts)
      .Optional("PartsAppearOrbitRadius", &Self::PartsAppearOrbitRadius)
      .Optional("PartsAppearOrbitOffsetAngle", &Self::PartsAppearOrbitOffsetAngle)
      .Optional("PartsAppearRadius", &Self::PartsAppearRadius)
      .Optional("AnimationParameters", &Self::AnimationParameters)
      .Action("OnScreenClick", &Self::OnScreenClick);
}

// Everything is hidden before the sprites are asked for, so nothing from an earlier artifact shows
// while they load.
void ArtifactCraftingAnimation::Play(const std::string& artifactName, Action completedCallback) {
  AnimationsBackground::Instance->Show(AnimationParameters.BackgroundAppearDuration, Ease::Linear);
  _onAnimationCompleted = std::move(completedCallback);
  _listeningToClick = false;
  SetActive(true);
  for (const Ref<Node>& node : {MainContent, GlowParticle, TapHint}) node->SetActive(false);
  for (const Ref<Image>& part : Parts) part->SetActive(false);
  TitleLabelText->SetText(Localization::Get(artifactName + "_name"));

  const auto artifact = ArtifactsManager::Instance->GetArtifact(artifactName);
  // Takes between one image and all of Parts. With 3 images, an artifact of 5 parts uses 3, and an
  // unknown artifact uses 1. There must be at least one, because ShowArtifact puts the whole
  // picture on the front image.
  _parts.assign(Parts.begin(),
                Parts.begin() + std::clamp(artifact ? artifact->PartsCount : 1, 1, Count(Parts)));
  // The lambda copies the name, and PlayMainAnimation takes it by value, because both outlive the
  // caller's string.
  const auto onAllSpritesLoaded = [=, this] { Start(PlayMainAnimation(artifactName)); };
  for (int i = 0; i < Count(_parts); ++i) {
    ZundSpriteManager::Load(_parts[i], "ArtifactParts", PartSprite(artifactName, i), *this,
                            onAllSpritesLoaded);
  }
  // The whole picture is requested along with the parts, long before ShowArtifact puts it on an
  // image.
  ZundSpriteManager::GetSpriteFromSpriteAtlas("Artifacts", artifactName, {}, *this, onAllSpritesLoaded);
}

// With the default timings a tap first counts after 0.25 + 0.25 + 0.3 + 0.5 + 0.8 = 2.1 seconds.
Routine ArtifactCraftingAnimation::PlayMainAnimation(std::string artifactName) {
  const NewRunnerAnimationParameters& timing = AnimationParameters;
  co_await RealSeconds(timing.BackgroundAppearDuration);
  ShowParts();
  // Despite its name this is one wait, from the start of the fade to the start of the assembly. A
  // value below PartsAppearDuration would set the parts moving while they are still faint.
  co_await RealSeconds(timing.PartsAppearFrecuency);
  AssembleParts();
  co_await RealSeconds(timing.PartsAssembleDuration);
  ShowArtifact(artifactName);
  co_await RealSeconds(timing.ArtifactBounceDuration);
  co_await ShowTitle();
  _listeningToClick = true;
  TapHint->SetActive(true);
}

void ArtifactCraftingAnimation::ShowParts() {
  const Vec2 tilt = AnimationParameters.PartsAppearRandomRotationRange;
  const std::vector<Vec2> positions =
      ScatterParts(Count(_parts), PartsAppearOrbitRadius, PartsAppearOrbitOffsetAngle, PartsAppearRadius);
  for (int i = 0; i < Count(_parts); ++i) {
    const Ref<Node> node = _parts[i]->GetNode();
    node->SetAnchoredPosition(positions[i]);
    node->SetLocalEuler({0, 0, Random::Float(tilt.x, tilt.y)});
    // PlayMainExitAnimation leaves the parts at scale 0, so a second Play would show nothing
    // without this.
    node->SetLocalScale(1);
    node->SetActive(true);
    _parts[i]->SetColor(Color::WHITE.WithAlpha(0));
    Animate(_parts[i]).Fade(1, AnimationParameters.PartsAppearDuration).Eased(Ease::OutBack).Unscaled();
  }
}

// Each part spends half the time flying outwards and half coming back to the middle, while its
// tilt unwinds over the whole time.
void ArtifactCraftingAnimation::AssembleParts() {
  const float seconds = AnimationParameters.PartsAssembleDuration;
  for (const Ref<Image>& part : _parts) {
    // The distance is measured from the middle, not from where the part lies. A part at (60, 80)
    // has direction (0.6, 0.8), so with a distance of 300 it flies to (180, 240).
    const Vec2 apart =
        Normalized(part->GetNode()->AnchoredPosition()) * AnimationParameters.PartsCraftingFlyApartDistance;
    Animate(part).AnchoredMove(apart, seconds / 2).Eased(Ease::OutQuart).Unscaled();
    // The delay keeps this move from fighting the first one over the same position.
    Animate(part).AnchoredMove(Vec2(0), seconds / 2).Delay(seconds / 2).Eased(Ease::InQuart).Unscaled();
    Animate(part).LocalRotate(Vec3(0), seconds).Eased(Ease::InQuart).Unscaled();
  }
}

// Turns the front part into the finished artifact. The other parts are hidden at the moment they
// all lie on the same spot, so the swap reads as a join.
void ArtifactCraftingAnimation::ShowArtifact(const std::string& artifactName) {
  const Ref<Image> whole = _parts.front();
  for (const Ref<Image>& part : _parts) {
    // The shake comes back to where it began, so the last step of the assembly must not be missed.
    Tweens::Complete(part->GetNode());
    part->SetActive(part == whole);
  }
  ZundSpriteManager::Load(whole, "Artifacts", artifactName);
  Animate(whole).PunchScale(BOUNCE_PUNCH, AnimationParameters.ArtifactBounceDuration).Unscaled();
  Animate(whole).ShakePosition(BOUNCE_SHAKE, AnimationParameters.ArtifactBounceDuration).Unscaled();
  SpawnHitEffect(*whole->GetNode());
}

// The glow grows beside the title and is not waited for. The routine ends when the title has
// arrived.
Routine ArtifactCraftingAnimation::ShowTitle() {
  const NewRunnerAnimationParameters& timing = AnimationParameters;
  GlowParticle->SetLocalScale(0);
  GlowParticle->SetActive(true);
  Animate(GlowParticle).Scale(1, timing.GlowAppearDuration).Eased(timing.GlowAppearEasing).Unscaled();
  // Starts at the opposite of the x to which PlayTitleExitAnimation sends it, so the title comes
  // in from one side and goes out at the other. It is placed before it is shown, or it would flash
  // at its old position.
  MainContent->SetAnchoredX(-TitleOutOfSight(*GetNode()));
  MainContent->SetActive(true);
  co_await Animate(MainContent)
      .AnchoredMoveX(timing.TitleAppearTargetXPosition, timing.TitleAppearDuration)
      .Eased(timing.TitleAppearEasing)
      .Unscaled();
}

void ArtifactCraftingAnimation::OnScreenClick() {
  // Reads and clears the flag in one step, so a second tap cannot start ClosePanel again.
  if (!std::exchange(_listeningToClick, false)) return;
  TapHint->SetActive(false);
  Start(ClosePanel());
}

Routine ArtifactCraftingAnimation::PlayMainExitAnimation() {
  const NewRunnerAnimationParameters& timing = AnimationParameters;
  Animate(GlowParticle).Scale(0, timing.GlowDisappearDuration).Eased(timing.GlowDisappearEasing).Unscaled();
  // The parts other than the front one are already hidden, so what is seen to shrink is the whole
  // artifact.
  for (const Ref<Image>& part : _parts) {
    Animate(part).Scale(0, timing.GlowDisappearDuration).Eased(Ease::InBack).Unscaled();
  }
  co_await RealSeconds(timing.GlowDisappearDuration + EXIT_PAUSE_SECONDS);
}

Routine ArtifactCraftingAnimation::PlayTitleExitAnimation() {
  co_await Animate(MainContent)
      .AnchoredMoveX(TitleOutOfSight(*GetNode()), AnimationParameters.TitleDisappearDuration)
      .Eased(AnimationParameters.TitleDisappearEasing)
      .Unscaled();
  MainContent->SetActive(false);
}

// The title leaves while the artifact shrinks, and the panel waits for the slower of the two. By
// default that is 0.8 seconds for the title against 0.2 + 0.2 for the rest.
Routine ArtifactCraftingAnimation::ClosePanel() {
  const RoutineHandle title = Start(PlayTitleExitAnimation());
  co_await PlayMainExitAnimation();
  co_await title;
  // Taken out of the member before it is called, so a callback that calls Play again can store a
  // new one without losing it here.
  const Action callback = std::exchange(_onAnimationCompleted, nullptr);
  PanelsEvents::Back(PanelManagerId::REWARDS);
  Call(callback);
}

}  // namespace Zund
