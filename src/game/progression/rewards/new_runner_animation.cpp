/*
 * Reveals a runner: a title grows in while a 3D figure is filmed into the panel's picture, then
 * the runner's stats unfold, and at last both leave. Play fills in the texts and icons and starts
 * the title and the figure as two routines side by side. `_phase` decides what a tap does. It goes
 * from Entering to Greeting when the title is in, to ShowingStats at the first tap and to Leaving
 * at the second, which starts ClosePanel. The figure belongs to the panel from PlayRunnerAnimation
 * until PlayRunnerExitAnimation destroys it.
 */
#include "game/progression/rewards/new_runner_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/skills/run_skill_model.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

// The figure crouches this long before it leaves the ground.
constexpr float TAKE_OFF_SECONDS = 0.2f;
constexpr Vec3 JUMP_EFFECT_TURN{-90, 180, 0};

}  // namespace

REGISTER_TYPE(NewRunnerAnimation);

void NewRunnerAnimation::NewRunnerAnimationParameters::Describe(
    Fields<NewRunnerAnimationParameters>& fields) {
  using Self = NewRunnerAnimationParameters;
  fields.Optional("InitialShadowPosition", &Self::InitialShadowPosition)
      .Optional("RunnerInitialPosition", &Self::RunnerInitialPosition)
      .Optional("TitleAppearDelay", &Self::TitleAppearDelay)
      .Optional("TitleAppearDuration", &Self::TitleAppearDuration)
      .Optional("TitleAppearEasing", &Self::TitleAppearEasing)
      .Optional("TitleDisappearDuration", &Self::TitleDisappearDuration)
      .Optional("TitleDisappearEasing", &Self::TitleDisappearEasing)
      .Optional("ShadowAppearDuration", &Self::ShadowAppearDuration)
      .Optional("ShadowAppearTargetValue", &Self::ShadowAppearTargetValue)
      .Optional("ShadowAppearEasing", &Self::ShadowAppearEasing)
      .Optional("RunnerLandParticleAppearDelay", &Self::RunnerLandParticleAppearDelay)
      .Optional("RunnerLocalJumpOutPosition", &Self::RunnerLocalJumpOutPosition)
      .Optional("RunnerDisappearDuration", &Self::RunnerDisappearDuration)
      .Optional("RunnerShadowTargetWidthScalarPosition", &Self::RunnerShadowTargetWidthScalarPosition)
      .Optional("RunnerShadowTargetPixelPosition", &Self::RunnerShadowTargetPixelPosition)
      .Optional("StatsAnimationDuration", &Self::StatsAnimationDuration);
}

// The code uses these nodes, labels and images without a null check, so they are Required. Only
// the timings may be left out.
void NewRunnerAnimation::Describe(Fields<NewRunnerAnimation>& fields) {
  fields.Required("MainContent", &NewRunnerAnimation::MainContent)
      .Required("TitleLabelText", &NewRunnerAnimation::TitleLabelText)
      .Required("RunnerShadowImage", &NewRunnerAnimation::RunnerShadowImage)
      .Required("RenderTextureImage", &NewRunnerAnimation::RenderTextureImage)
      .Required("RarityLabel", &NewRunnerAnimation::RarityLabel)
      .Required("RaritiesConfig", &NewRunnerAnimation::RaritiesConfig)
      .Required("MultiplierGO", &NewRunnerAnimation::MultiplierGO)
      .Required("AmountMultiplier", &NewRunnerAnimation::AmountMultiplier)
      .Required("SkillGO", &NewRunnerAnimation::SkillGO)
      .Required("IdleSkill1", &NewRunnerAnimation::IdleSkill1)
      .Required("IdleSkill1Bonus", &NewRunnerAnimation::IdleSkill1Bonus)
      .Required("IdleSkill2", &NewRunnerAnimation::IdleSkill2)
      .Required("IdleSkill2Bonus", &NewRunnerAnimation::IdleSkill2Bonus)
      .Required("RunSkill", &NewRunnerAnimation::RunSkill)
      .Required("RunSkillCaption", &NewRunnerAnimation::RunSkillCaption)
      .Required("IdleSkill1Caption", &NewRunnerAnimation::IdleSkill1Caption)
      .Required("IdleSkill2Caption", &NewRunnerAnimation::IdleSkill2Caption)
      .Required("RarityParticles", &NewRunnerAnimation::RarityParticles)
      .Required("TapHint", &NewRunnerAnimation::TapHint)
      .Optional("AnimationParameters", &NewRunnerAnimation::AnimationParameters)
      .Action("OnScreenClick", &NewRunnerAnimation::OnScreenClick);
}

// The runner must be known to RunnersManager, as its model is read without a check.
void NewRunnerAnimation::Play(const std::string& runnerName, Action completedCallback,
                              bool fadeOutBackground) {
  _onAnimationCompleted = std::move(completedCallback);
  _fadeOutBackground = fadeOutBackground;
  // Taps are ignored until PlayTitleAnimation moves on to Greeting.
  _phase = Phase::Entering;
  SetActive(true);
  TapHint->SetActive(false);
  RenderTextureImage->SetTexture(AnimationCamera::Instance->GetRenderTexture());
  Start(PlayTitleAnimation());
  // The routine takes the name by value, because it goes on after this call has returned.
  Start(PlayRunnerAnimation(runnerName));

  AudioManager::Play("xp_new_sub_level");
  TitleLabelText->SetText(Localization::Get(runnerName + "_name"));
  SetRarityLabel(static_cast<int>(RunnersManager::Instance->GetRunnerModel(runnerName)->Rarity));
  // Brings the stats to scale 0, so they are filled in unseen and wait there for the first tap.
  StopStatsAnimation();
  ShowStats(runnerName);
}

// The numbering shifts between the roster and the panel: skill 1 is the run skill, while skills 2
// and 3 fill the places of IdleSkill1 and IdleSkill2.
void NewRunnerAnimation::ShowStats(const std::string& runnerName) {
  const RunnersManager& roster = *RunnersManager::Instance;
  const std::string specialty = fmt::format("specialty_icon_{}", roster.GetRunnerSpeciality(runnerName));
  ZundSpriteManager::Load(IdleSkill1, "Specialties", specialty);
  // Both idle skills carry the icon of the runner's one specialty. What tells them apart is the
  // bonus icon and the caption.
  ZundSpriteManager::Load(IdleSkill2, "Specialties", specialty);
  const auto record = roster.GetRunnerUserModel(runnerName);
  const auto skill1 = roster.GetSkill1(runnerName);
  if (skill1) ZundSpriteManager::Load(RunSkill, "Skills", "icon_skill_" + skill1->Name);
  // A runner without this skill gets an empty caption, so the text of the runner shown before does
  // not stay.
  RunSkillCaption->SetText(skill1 ? skill1->GetName(record) : "");
  // Captures by reference, which holds because it is called within this method alone.
  const auto showSpecialty = [&](const std::shared_ptr<SpecialtySkill>& skill, int rank,
                                 const Ref<Image>& icon, Label& caption) {
    if (skill) ZundSpriteManager::Load(icon, "UI", skill->GetIconName());
    caption.SetText(skill ? skill->GetEffect(record, rank) : "");
  };
  showSpecialty(roster.GetSkill2(runnerName), roster.GetSkill2Rank(runnerName), IdleSkill1Bonus,
                *IdleSkill1Caption);
  showSpecialty(roster.GetSkill3(runnerName), roster.GetSkill3Rank(runnerName), IdleSkill2Bonus,
                *IdleSkill2Caption);
  AmountMultiplier->SetText(
      "<sprite name=\"icons_points\"> x" +
      FormatHelper::FormatNumber(roster.GetSiteCoinsMultiplier(runnerName), "Multiplier"));
}

void NewRunnerAnimation::SetRarityLabel(int rarity) {
  ShowRarity(*RarityLabel, RaritiesConfig, rarity);
  // Rarity counts from 1 and the list from 0. Rarity 1 lights nothing, rarity 2 lights entry 1,
  // and with 4 entries a rarity of 5 lights nothing. OnScreenClick turns them off again.
  if (rarity > 1 && rarity <= Count(RarityParticles)) RarityParticles[rarity - 1]->SetActive(true);
}

Routine NewRunnerAnimation::PlayTitleAnimation() {
  const NewRunnerAnimationParameters& timing = AnimationParameters;
  // PlayTitleExitAnimation leaves the title out at the side, so it has to be brought back before
  // it grows.
  MainContent->SetAnchoredPosition(Vec2(0));
  MainContent->SetLocalScale(0);
  co_await RealSeconds(timing.TitleAppearDelay);
  MainContent->SetActive(true);
  co_await Animate(MainContent)
      .Scale(1, timing.TitleAppearDuration)
      .Eased(timing.TitleAppearEasing)
      .Unscaled();
  // Depends on the title alone. The figure may still be landing when the first tap counts.
  _phase = Phase::Greeting;
  TapHint->SetActive(true);
}

Routine NewRunnerAnimation::PlayRunnerAnimation(std::string runnerName) {
  const NewRunnerAnimationParameters& timing = AnimationParameters;
  RunnerShadowImage->GetNode()->SetAnchoredPosition(timing.InitialShadowPosition);
  RunnerShadowImage->SetColor(Color::WHITE.WithAlpha(0));
  // Without a figure the reveal goes on with the title and stats. `_runner` stays empty, which
  // PlayRunnerExitAnimation checks.
  if (!Template::Exists(FigureOf(runnerName))) {
    LogHelper::LogError("There is no figure to reveal for the runner " + runnerName);
    co_return;
  }
  _runner = Instantiate(FigureOf(runnerName));
  // The animator sits on the figure's first child, while the moves are made on the figure itself.
  _runnerAnimator = _runner->Child(0)->Get<Animator>();
  AnimationCamera::Instance->Film(_runner, timing.RunnerInitialPosition);

  Animate(RunnerShadowImage)
      .Fade(timing.ShadowAppearTargetValue, timing.ShadowAppearDuration)
      .Eased(timing.ShadowAppearEasing)
      .Unscaled();
  // Counted from the start of the shadow's fade, so that the dust rises as the figure lands.
  co_await RealSeconds(timing.RunnerLandParticleAppearDelay);
  SpawnEffect("Particle_Land_Chest");
}

// Needs a figure, since the effect takes its place and scale from `_runner`. Both callers run
// while there is one. The node is returned so that the caller can turn it.
Ref<Node> NewRunnerAnimation::SpawnEffect(const std::string& name) const {
  const Ref<Node> effect = MainCanvas::Instance->Pool3D->Take(name, nullptr);
  AnimationCamera::Instance->Film(effect, _runner->Position());
  effect->SetLocalScale(_runner->LocalScale());
  return effect;
}

// The first tap after the title shows the stats and the second one closes the panel. Taps while
// entering or leaving are dropped.
void NewRunnerAnimation::OnScreenClick() {
  if (_phase == Phase::Greeting) return PlayStatsAnimation();
  if (_phase != Phase::ShowingStats) return;

  // Changed before ClosePanel starts, so a further tap cannot start it again.
  _phase = Phase::Leaving;
  TapHint->SetActive(false);
  // Turns off the whole list, which saves remembering the entry that SetRarityLabel lit.
  for (const Ref<Node>& effect : RarityParticles) effect->SetActive(false);
  StopStatsAnimation();
  Start(ClosePanel());
}

// The phase changes at once and not when the stats are full size, so a quick second tap closes the
// panel while they are still growing.
void NewRunnerAnimation::PlayStatsAnimation() {
  _phase = Phase::ShowingStats;
  for (const Ref<Node>& stats : {MultiplierGO, SkillGO}) {
    Animate(stats).Scale(1, AnimationParameters.StatsAnimationDuration).Unscaled();
  }
}

void NewRunnerAnimation::StopStatsAnimation() {
  for (const Ref<Node>& stats : {MultiplierGO, SkillGO}) {
    // A tween left running would scale the stats up again after the reset.
    Tweens::Kill(stats);
    stats->SetLocalScale(0);
  }
}

Routine NewRunnerAnimation::PlayTitleExitAnimation() {
  co_await Animate(MainContent)
      .AnchoredMoveX(TitleOutOfSight(*GetNode()), AnimationParameters.TitleDisappearDuration)
      .Eased(AnimationParameters.TitleDisappearEasing)
      .Unscaled();
  MainContent->SetActive(false);
}

Routine NewRunnerAnimation::PlayRunnerExitAnimation() {
  const NewRunnerAnimationParameters& timing = AnimationParameters;
  // The backdrop stays while GetRewardedRunners still lists someone, even if the caller asked for
  // the fade. This comes before the check for a figure, so the backdrop also goes when there was
  // none.
  if (_fadeOutBackground && RunnersManager::Instance->GetRewardedRunners().empty()) {
    AnimationsBackground::Instance->Hide(timing.RunnerDisappearDuration, Ease::Linear);
  }
  if (!_runner) co_return;
  _runnerAnimator->SetTrigger("JumpOut");
  co_await RealSeconds(TAKE_OFF_SECONDS);

  // Spawned before the figure moves, so the effect stays at the spot it jumps from.
  SpawnEffect("Particle_Jump_Chest")->SetEuler(JUMP_EFFECT_TURN);
  // A share of the panel's width plus a fixed distance, worked out here so that it fits the actual
  // width. At 1080 wide, a share of 1 and 200 more give 1280.
  const float shadowX = GetNode()->Size().x * timing.RunnerShadowTargetWidthScalarPosition +
                        timing.RunnerShadowTargetPixelPosition;
  // Goes along with the jump and is not waited for.
  Animate(RunnerShadowImage).AnchoredMoveX(shadowX, timing.TitleDisappearDuration).Unscaled();
  co_await Animate(_runner)
      .Move(timing.RunnerLocalJumpOutPosition, timing.RunnerDisappearDuration)
      .Relative()
      .Unscaled();
  // The member is emptied as the figure is destroyed. If the next runner has no figure, the exit
  // then ends early and does not touch a destroyed node.
  std::exchange(_runner, nullptr)->Destroy();
}

// The title is started first and awaited last, so it leaves during the jump and the panel stays
// until both are done. With no figure the title alone sets the time.
Routine NewRunnerAnimation::ClosePanel() {
  const RoutineHandle title = Start(PlayTitleExitAnimation());
  co_await PlayRunnerExitAnimation();
  co_await title;
  // Moved out before the call, so a callback that reveals the next runner through Play keeps the
  // one it stores.
  const Action callback = std::exchange(_onAnimationCompleted, nullptr);
  PanelsEvents::Back(PanelManagerId::REWARDS);
  Call(callback);
}

}  // namespace Zund
