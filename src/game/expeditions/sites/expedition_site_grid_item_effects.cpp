// The site overlay's pops, spins and hints.

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/expeditions/sites/spin.h"
#include "game/expeditions/tutorial_gates.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/idle/user/idle_user_model.h"

namespace Zund {
namespace {

constexpr Vec2 BUBBLE_POSITION{0, -34};
constexpr float BUBBLE_POP_SECONDS = 0.3f;
constexpr float LABEL_POP_SECONDS = 0.5f;
constexpr float LABEL_STAY_SECONDS = 1;
constexpr float LABEL_FADE_SECONDS = 2;
constexpr float UNLOCK_DELAY_SECONDS = 0.2f;
constexpr float HINT_SECONDS = 5;

}  // namespace

// The animator is off from the start of the pop until the tween completes, so that its clips and
// the tween do not both drive the bubble. Shaking is started only from the completion, once the
// scale has reached 1.
void ExpeditionSiteGridItem::PopInBubble() {
  _shakeCollectButtonRoutine.Stop();
  CollectButtonAnimator->SetEnabled(false);
  // With the pivot in the middle of an edge, the bubble grows out of that edge and not from its
  // centre.
  GeneratedResources->SetPivot({0.5f, 0});
  GeneratedResources->SetAnchoredPosition(BUBBLE_POSITION);
  GeneratedResources->SetLocalScale(0);
  _bubblePop.Kill();
  _bubblePop =
      Animate(GeneratedResources).Scale(1, BUBBLE_POP_SECONDS).Eased(Ease::OutBack).OnComplete([this] {
        CollectButtonAnimator->SetEnabled(true);
        StartShaking();
      });
  ShowGeneratedParticles->Play();
}

// Stopping the old routine first keeps the overlay at one shake loop at most, however often this
// is called. Without live state or with the button inactive, none is left running.
void ExpeditionSiteGridItem::StartShaking() {
  _shakeCollectButtonRoutine.Stop();
  if (HasLiveState() && CollectButtonAnimator->IsActiveInHierarchy())
    _shakeCollectButtonRoutine = Start(DoShakeAnimation());
}

Routine ExpeditionSiteGridItem::DoShakeAnimation() {
  while (true) {
    // The wait comes first, so the first shake is a whole interval after the start: 3 real seconds
    // by default.
    co_await RealSeconds(CollectButtonShakeAnimationFrecuency);
    // Skips one round and keeps the loop alive, so shaking resumes by itself when the button is
    // enabled again.
    if (!CollectButtonAnimator->IsActiveAndEnabled() || !HasLiveState()) continue;
    CollectButtonAnimator->Play(_generatorUserModel->WaitForGeneration ? "CollectButtonShake"
                                                                       : "CollectButtonJump");
  }
}

void ExpeditionSiteGridItem::ShowMaxLevel() {
  MaxLevelContanier->SetActive(true);
  _maxLevelSpin = Spin(*this, MaxLevelRadial);
}

void ExpeditionSiteGridItem::ShowUnlockAnimation() {
  // The overlay may be unbound or given another site during the delay. The captured building is
  // compared with the present one, so that a stale call plays nothing on the wrong site.
  After(UNLOCK_DELAY_SECONDS, [this, building = _buildingAsset] {
    if (!building || building != _buildingAsset) return;
    building->DoUnlockAnimation();
    ShowUnlockedLabel();
  });
}

void ExpeditionSiteGridItem::ShowUnlockedLabel() {
  _unlockedLabel.Kill();
  _unlockedLabel = PopAndFade(UnlockedAnimation);
}

void ExpeditionSiteGridItem::ShowNewMultipler(double multiplier) {
  _newMultiplier.Kill();
  NewMultiplier->SetText("x" + FormatHelper::FormatNumber(multiplier, "Multiplier"));
  _newMultiplier = PopAndFade(RankUp);
}

// Scale and alpha are reset first because a killed run can leave them halfway. A full run takes
// 0.5 + 1 + 2 = 3.5 seconds and then hides the label. Callers kill their previous tween before
// calling, or two sequences would drive one label.
Tween ExpeditionSiteGridItem::PopAndFade(const Ref<CanvasGroup>& label) {
  label->GetNode()->SetLocalScale(0);
  label->SetAlpha(1);
  label->SetActive(true);
  return AnimateSequence()
      .Append(Animate(label).Scale(1, LABEL_POP_SECONDS).Eased(Ease::OutBack))
      .AppendInterval(LABEL_STAY_SECONDS)
      .Append(Animate(label).Fade(0, LABEL_FADE_SECONDS).Eased(Ease::Linear))
      .OnComplete([label] { label->SetActive(false); });
}

void ExpeditionSiteGridItem::StartBagArrowTimer() {
  _bagArrowTimer.Stop();
  _bagArrowTimer = Start(HintTimer(BagArrow));
}

void ExpeditionSiteGridItem::StartLevelUpArrowTimer() {
  _levelUpArrowTimer.Stop();
  _levelUpArrowTimer = Start(HintTimer(LevelUpArrow));
}

// The arrow is taken by value so that the suspended coroutine holds its own Ref. The wait for
// tutorials follows the five seconds: if one is running then and ends at eight, the arrow shows at
// about eight.
Routine ExpeditionSiteGridItem::HintTimer(Ref<Node> arrow) {
  co_await Seconds(HINT_SECONDS);
  co_await Until([] { return !IsAnyTutorialRunning(); });
  arrow->SetActive(true);
}

// The timer is stopped too, or a pending one would bring the arrow back later.
void ExpeditionSiteGridItem::DisableBagArrow() {
  BagArrow->SetActive(false);
  _bagArrowTimer.Stop();
}

void ExpeditionSiteGridItem::DisableLevelUpArrow() {
  LevelUpArrow->SetActive(false);
  _levelUpArrowTimer.Stop();
}

}  // namespace Zund
