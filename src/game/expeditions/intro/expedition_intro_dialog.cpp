/*
 * Slides in a card that names an expedition and lists its reward, either as a popup the player
 * closes or as an intro that leaves by itself. Show resets what an earlier hide changed and allows
 * hiding once the card has arrived. Hide then runs one of two routines: the popup slides back up,
 * while the intro fades out and, if there is a reward, flies its icon to the expedition screen.
 * Both end by going back on the intro panel manager, and the intro raises OnIntroFinished just
 * before that.
 */
#include "game/expeditions/intro/expedition_intro_dialog.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/rules/expedition_model.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {
namespace {

constexpr float HIDDEN_Y = 374;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float POPUP_DARKNESS = 0.5f;
constexpr float INTRO_STAY_SECONDS = 4;
constexpr float CONTROLS_RETURN_SECONDS = 0.6f;
constexpr float FADE_OUT_SECONDS = 0.3f;
constexpr float LANDING_SECONDS = 0.25f;
constexpr float EFFECT_SCALE = 50;

// It lies over everything, the closing doors included.
Ref<Node> TopCanvas() { return ZundLoadingScreenManager::Instance->Canvas->GetNode(); }

void SpawnEffect(const std::string& name, Vec2 point) {
  // Position, rotation and scale are all set after taking the effect, so its look does not depend
  // on how its last use left it.
  const Ref<Node> effect = MainCanvas::Instance->UIPool->Take(name, MainCanvas::Instance->GetNode());
  effect->SetLocalPosition(Vec3(point, 0));
  effect->SetLocalRotation(NO_ROTATION);
  effect->SetLocalScale(EFFECT_SCALE);
}

}  // namespace

REGISTER_TYPE(ExpeditionIntroDialog);

void ExpeditionIntroDialog::Describe(Fields<ExpeditionIntroDialog>& fields) {
  using Self = ExpeditionIntroDialog;
  fields.Required("MainPanel", &Self::MainPanel)
      .Required("MainPanelCanvasGroup", &Self::MainPanelCanvasGroup)
      .Required("ExpeditionTitleLabel", &Self::ExpeditionTitleLabel)
      .Required("Overlay", &Self::Overlay)
      .Required("TopBarLabel", &Self::TopBarLabel)
      .Required("CloseButton", &Self::CloseButton)
      .Required("RewardRow", &Self::RewardRow)
      .Required("RewardIcons", &Self::RewardIcons)
      .Required("ParticleFlightAnimationXCurve", &Self::ParticleFlightAnimationXCurve)
      .Required("ParticleFlightAnimationYCurve", &Self::ParticleFlightAnimationYCurve)
      .Required("ParticleFlightAnimationScaleCurve", &Self::ParticleFlightAnimationScaleCurve)
      .Optional("ParticleFlightAnimationAmplitude", &Self::ParticleFlightAnimationAmplitude)
      .Optional("ParticleFlightAnimationDuration", &Self::ParticleFlightAnimationDuration)
      .Action("Hide", &Self::Hide);
}

void ExpeditionIntroDialog::Show(const std::shared_ptr<ExpeditionModel>& expeditionModel, bool popupMode) {
  // Hiding stays locked until the slide-in completes, so the two animations never pull the panel
  // in opposite directions.
  _canHide = false;
  // Undoes HidePopup, which lets touches through and leaves them that way.
  GetNode()->GetOrAdd<CanvasGroup>()->SetBlocksTouches(true);
  _popupMode = popupMode;
  // HideIntro fades this group to 0, so a card shown again would otherwise be invisible.
  MainPanelCanvasGroup->SetAlpha(1);
  ExpeditionTitleLabel->SetText(Localization::Get(fmt::format("Expedition_{}", expeditionModel->Id)));
  // The count decides later whether HideIntro has an icon to fly. The empty callback means that
  // nothing here waits for the icons.
  _hasReward = RewardIcon::ShowAll(RewardIcons, *expeditionModel, *this, {}) > 0;
  RewardRow->Rebuild();
  TopBarLabel->SetText(Localization::Get(popupMode ? "YouAreIn" : "WelcomeTo"));
  CloseButton->SetActive(popupMode);

  // The overlay darkens only for a popup; an intro leaves it fully transparent.
  Overlay->SetAlpha(0);
  if (popupMode) Animate(Overlay).Fade(POPUP_DARKNESS, SLIDE_SECONDS).Eased(Ease::OutQuart);
  MainPanel->SetAnchoredPosition({0, HIDDEN_Y});
  Animate(MainPanel)
      .AnchoredMoveY(-TopCanvas()->Size().y / 2, SLIDE_SECONDS)
      .Eased(Ease::OutBack)
      .OnComplete([this] {
        _canHide = true;
        // The countdown starts after the slide, so an intro stays for 4 seconds at rest, not
        // counting the 0.5 seconds of its arrival.
        if (!_popupMode) _outAnimationDelayedCall = AfterReal(INTRO_STAY_SECONDS, [this] { Hide(); });
      });
}

void ExpeditionIntroDialog::TakeBackKey() {
  // During an intro the back key has no effect; the card leaves when its time is up.
  if (_popupMode) Hide();
}

void ExpeditionIntroDialog::Hide() {
  // Drops calls made during the slide-in as well as repeated ones, so only one hiding routine runs
  // for each Show.
  if (!std::exchange(_canHide, false)) return;
  // Hide can be called before the countdown ends, and the pending call would otherwise reach a
  // card that may have been shown again.
  _outAnimationDelayedCall.Stop();
  Start(_popupMode ? HidePopup() : HideIntro());
}

Routine ExpeditionIntroDialog::HidePopup() {
  // What the player taps while the card slides away is meant for the island beneath it.
  const Ref<CanvasGroup> touches = GetNode()->GetOrAdd<CanvasGroup>();
  touches->SetBlocksTouches(false);
  Animate(Overlay).Fade(0, SLIDE_SECONDS).Eased(Ease::InQuart);
  // The overlay fades over the same 0.5 seconds, so waiting for the slide alone covers both before
  // the panel is closed.
  co_await Animate(MainPanel).AnchoredMoveY(HIDDEN_Y, SLIDE_SECONDS).Eased(Ease::InBack);
  PanelsEvents::Back(PanelManagerId::INTRO);
}

Routine ExpeditionIntroDialog::HideIntro() {
  ExpeditionDialog::Instance->ShowInteractableUI(CONTROLS_RETURN_SECONDS);
  // Not awaited yet, so the card fades while the reward is already flying. The await further down
  // makes sure that the fade has ended too when there is no reward.
  const Tween fade = Animate(MainPanelCanvasGroup).Fade(0, FADE_OUT_SECONDS);
  if (_hasReward) co_await FlyReward();
  co_await fade;
  // The icon on the expedition screen is switched on only now, after the particle has landed, so
  // the reward does not appear there ahead of its flight.
  if (const Ref<Image> landingPlace = ExpeditionDialog::Instance->ExpeditionRewardIcon())
    landingPlace->SetActive(true);
  OnIntroFinished.Raise();
  PanelsEvents::Back(PanelManagerId::INTRO);
}

Routine ExpeditionIntroDialog::FlyReward() {
  // Only the first reward flies, however many the row lists. HideIntro calls this just when
  // ShowAll reported more than zero.
  const RewardIcon& slot = RewardIcons.front();
  // Parented to the top canvas rather than to the card, so the card's fade does not take the
  // particle with it.
  const Ref<Image> particle = MainCanvas::Instance->UIPool->Take<Image>("UiParticle", TopCanvas());
  // Remembered before the slot's size is applied, for the restore at the end.
  const Vec2 pooledSize = particle->GetNode()->Size();
  particle->SetSprite(slot.Icon->GetSprite());
  particle->SetColor(slot.Icon->GetColor());
  particle->GetNode()->SetSize(slot.Icon->GetNode()->Size());
  // It takes off from the slot, wherever the row has put it.
  const Vec2 start =
      ScreenToLocal(*TopCanvas(), ScreenRectOf(*slot.Icon->GetNode()).Center()).value_or(Vec2(0));
  particle->GetNode()->SetLocalPosition(Vec3(start, 0));
  // The particle takes the slot's place, so the original icon and its amount vanish at once rather
  // than fading behind it.
  slot.Icon->SetAlpha(0);
  slot.AmountLabel->SetAlpha(0);
  SpawnSparklesParticles(start);

  const auto follow = [this, start, node = particle->GetNode()](float t) {
    // The curves give offsets from the start in units of the amplitude: a value of 0.5 with an
    // amplitude of 200 moves the particle by 100. It takes off without a jump only if both curves
    // begin at 0.
    const Vec2 offset{ParticleFlightAnimationXCurve.Evaluate(t), ParticleFlightAnimationYCurve.Evaluate(t)};
    node->SetLocalPosition(Vec3(start + offset * ParticleFlightAnimationAmplitude, 0));
    node->SetLocalScale(ParticleFlightAnimationScaleCurve.Evaluate(t));
  };
  // Linear time leaves the pacing of the flight entirely to the three curves.
  co_await AnimateValue(0.0f, 1.0f, ParticleFlightAnimationDuration, follow).Eased(Ease::Linear);

  // Without an icon to land on, the particle ends where the curves left it and goes straight back
  // to the pool.
  if (const Ref<Image> landingPlace = ExpeditionDialog::Instance->ExpeditionRewardIcon()) {
    const Node& icon = *landingPlace->GetNode();
    const Vec2 target =
        ScreenToLocal(*MainCanvas::Instance->GetNode(), ScreenRectOf(icon).Center()).value_or(Vec2(0));
    // Runs beside the move for the same 0.25 seconds, so the particle reaches the icon's size as
    // it reaches its place, and only the move needs awaiting.
    Animate(particle).SizeDelta(icon.Size(), LANDING_SECONDS).Eased(Ease::Linear);
    co_await Animate(particle).LocalMove(Vec3(target, 0), LANDING_SECONDS).Eased(Ease::Linear);
    SpawnHitUIParticles(target);
  }
  // The pool restores neither, and the particle's next flight is as a coin among others.
  particle->SetColor(Color::WHITE);
  particle->GetNode()->SetSize(pooledSize);
  MainCanvas::Instance->UIPool->PoolObject(particle);
}

void ExpeditionIntroDialog::SpawnSparklesParticles(Vec2 point) { SpawnEffect("Sparkles", point); }

void ExpeditionIntroDialog::SpawnHitUIParticles(Vec2 point) { SpawnEffect("HitUI", point); }

}  // namespace Zund
