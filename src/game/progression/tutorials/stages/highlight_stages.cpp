#include "game/progression/tutorials/stages/highlight_stages.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/progression/tutorials/highlight_markers.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/device_preferences.h"
#include "platform/storage/preferences.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"

namespace Zund {
namespace {

constexpr float POP_IN_SECONDS = 0.2f;
// In units of the reference canvas: between a note and what it keeps clear of, and from the screen's edges.
constexpr float NOTE_GAP = 24;
constexpr float NOTE_MARGIN = 32;
constexpr float HINT_SECONDS = 2.5f;
// How many moments of a hand's gesture are measured, evenly through it.
constexpr int HAND_POSES = 8;
constexpr Vec2 DRAG{250, 0};
// The part of a task's card that the hand points at.
constexpr const char* TASK_PAPER = "parent";

void SetShown(const Ref<Node>& hint, bool shown) {
  if (hint) hint->SetActive(shown);
}

Rect Around(const std::vector<Rect>& rects) {
  Rect around = rects.front();
  for (const Rect& rect : rects) around = {glm::min(around.Min, rect.Min), glm::max(around.Max, rect.Max)};
  return around;
}

// What the pixels of a node and of the nodes below it cover: what it draws, and where it takes taps.
void AddDrawnRects(const Node& node, std::vector<Rect>& rects) {
  if (!node.IsActiveSelf()) return;
  const Ref<Graphic> graphic = node.Get<Graphic>();
  if (graphic && graphic->IsEnabled() && node.Size().x > 0 && node.Size().y > 0)
    rects.push_back(ScreenRectOf(node));
  for (const Ref<Node>& child : node.Children()) AddDrawnRects(*child, rects);
}

std::vector<Rect> LiftedRects(const std::vector<Ref<Node>>& items) {
  std::vector<Rect> rects;
  for (const Ref<Node>& item : items) AddDrawnRects(*item, rects);
  return rects;
}

// A hand's fingertip lies on its node. A hand may also hold the hints that it shows later.
void AddFingertips(const Ref<Node>& hand, std::vector<Rect>& rects) {
  if (!hand || !hand->IsActiveInHierarchy()) return;
  for (const Ref<Node>& tip : hand->Children())
    rects.push_back(Rect{LocalToScreen(*tip), LocalToScreen(*tip)});
  rects.push_back(Rect{LocalToScreen(*hand), LocalToScreen(*hand)});
}

// What a hand's picture covers over the whole of its gesture, such as a tap that lifts and lowers it. The
// hints that it holds for later count as they will be shown, in the pose that their template gives them.
void AddHandPicture(const Ref<Node>& hand, std::vector<Rect>& rects) {
  if (!hand || !hand->IsActiveInHierarchy()) return;
  for (const Ref<Node>& hint : hand->Children()) {
    if (hint->IsActiveSelf()) continue;
    for (const Ref<Node>& part : hint->Children()) AddDrawnRects(*part, rects);
  }
  const Ref<Animator> animator = hand->Get<Animator>();
  const std::string state = animator ? animator->CurrentState() : std::string();
  if (state.empty()) {
    AddDrawnRects(*hand, rects);
    return;
  }
  const float now = animator->NormalizedTime();
  for (int pose = 0; pose < HAND_POSES; ++pose) {
    animator->Play(state, static_cast<float>(pose) / HAND_POSES);
    AddDrawnRects(*hand, rects);
  }
  animator->Play(state, now);
}

// The note goes back to where its template puts it and, if it would lie over a target or a hand's picture
// there, just past them all on the side of the screen away from the targets: above them when they are in the
// lower half.
void KeepNoteClear(Node& note, std::optional<Vec2>& home, const std::vector<Rect>& targets,
                   const std::vector<Rect>& hands = {}) {
  if (!home) home = note.AnchoredPosition();
  note.SetAnchoredPosition(*home);
  const Ref<Node> parent = note.Parent();
  if (targets.empty() || !parent) return;

  const float pixelsPerUnit = LocalToScreen(*parent, Vec2(0, 1)).y - LocalToScreen(*parent, Vec2(0)).y;
  if (pixelsPerUnit <= 0) return;
  // At its full size, which a pop-in has yet to reach, with what hangs from it, such as a button.
  const Vec3 scale = note.LocalScale();
  note.SetLocalScale(1);
  std::vector<Rect> drawn;
  AddDrawnRects(note, drawn);
  note.SetLocalScale(scale);
  if (drawn.empty()) return;
  const Rect spot = Around(drawn);

  const Rect screen = ScreenRectOf(*parent);
  const bool inLowerHalf = Around(targets).Center().y < screen.Center().y;
  std::vector<Rect> clear = targets;
  clear.insert(clear.end(), hands.begin(), hands.end());
  Rect around = Around(clear);
  const float gap = NOTE_GAP * pixelsPerUnit;
  around = {around.Min - gap, around.Max + gap};
  if (!spot.Overlaps(around)) return;

  const float margin = NOTE_MARGIN * pixelsPerUnit;
  const float up = around.Max.y - spot.Min.y;
  const float down = around.Min.y - spot.Max.y;
  for (const float shift : {inLowerHalf ? up : down, inLowerHalf ? down : up}) {
    if (spot.Min.y + shift >= screen.Min.y + margin && spot.Max.y + shift <= screen.Max.y - margin) {
      note.SetAnchoredPosition(*home + Vec2(0, shift / pixelsPerUnit));
      return;
    }
  }
}

// With no overshoot: the widest note, grown past its size, would run into the screen's margin.
void ShowNote(Owner& stage, const Ref<Node>& box, const Ref<Node>& arrow) {
  if (box) stage.Animate(box).Scale(1, POP_IN_SECONDS).Eased(Ease::OutCubic).Unscaled();
  SetShown(arrow, true);
}

}  // namespace

REGISTER_TYPE(HighlightStageWithHand);
REGISTER_TYPE(HighlightStageWithHandDelayed);
REGISTER_TYPE(HighlightPanelButtonStage);
REGISTER_TYPE(HighlightTaskStage);
REGISTER_TYPE(LevelUpSiteStage);
REGISTER_TYPE(SwitchRunnerStage);
REGISTER_TYPE(HighlightAutomationStage);
REGISTER_TYPE(HighlightInfoTaskStage);

void HighlightStageWithHand::Describe(Fields<HighlightStageWithHand>& fields) {
  fields.Base<TutorialStageWithHighlight>()
      .Optional("Box", &HighlightStageWithHand::Box)
      .Optional("Arrow", &HighlightStageWithHand::Arrow)
      .Optional("Hand", &HighlightStageWithHand::Hand)
      .Optional("Offset", &HighlightStageWithHand::Offset)
      .Optional("IsFirstSave", &HighlightStageWithHand::IsFirstSave);
}

void HighlightStageWithHand::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStageWithHighlight::Setup(model, std::move(trigger));
  SetShown(Hand, false);
}

void HighlightStageWithHand::HighlightItem(Ref<Node> item, bool translatePos) {
  TutorialStageWithHighlight::HighlightItem(item, translatePos);
  HandleHand(item);
  if (Box) {
    std::vector<Rect> targets = LiftedRects(LiftedItems());
    AddFingertips(Hand, targets);
    std::vector<Rect> hand;
    AddHandPicture(Hand, hand);
    KeepNoteClear(*Box, _noteHome, targets, hand);
  }
  ShowNote(*this, Box, Arrow);
}

void HighlightStageWithHand::HandleHand(Ref<Node> item) {
  if (!Hand) return;
  Hand->SetAnchors(item->AnchorMin(), item->AnchorMax());
  const Rect rect = item->LocalRect();
  Hand->SetPosition(item->PointToWorld(Vec3((rect.Min + rect.Max) / 2.0f, 0)));
  Hand->SetAnchoredPosition(Hand->AnchoredPosition() + Offset);
  Hand->SetActive(true);
}

void HighlightStageWithHand::HandleStageCompletion() {
  TutorialStageWithHighlight::HandleStageCompletion();
  if (IsFirstSave) Platform::Preferences::SetInt(FIRST_OPEN_LOCAL, 1);
}

void HighlightStageWithHand::CleanUp() {
  SetShown(Hand, false);
  TutorialStageWithHighlight::CleanUp();
}

void HighlightStageWithHandDelayed::HandleHand(Ref<Node> item) {
  if (item->Get<TutorialHighlightItemDelayed>()) HighlightStageWithHand::HandleHand(item);
}

void HighlightPanelButtonStage::Describe(Fields<HighlightPanelButtonStage>& fields) {
  fields.Base<HighlightStageWithHand>().Optional("PanelName", &HighlightPanelButtonStage::PanelName);
}

void HighlightPanelButtonStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  HighlightStageWithHand::Setup(model, std::move(trigger));
  _completedAtSetup =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN)->IsSamePanel(PanelName);
  if (_completedAtSetup) CancelHighlight();
}

void HighlightPanelButtonStage::StageShown() {
  if (_completedAtSetup) HandleStageCompletion();
}

void HighlightTaskStage::Describe(Fields<HighlightTaskStage>& fields) {
  fields.Base<HighlightStageWithHand>()
      .Required("TaskId", &HighlightTaskStage::TaskId)
      .Optional("CompleteDelay", &HighlightTaskStage::CompleteDelay);
}

void HighlightTaskStage::OnEnable() {
  HighlightStageWithHand::OnEnable();
  ListenWhileEnabled(TasksManager::OnTaskCollected, &HighlightTaskStage::HideHints);
}

void HighlightTaskStage::HideHints() {
  for (const Ref<Node>& hint : {Hand, Arrow, Box}) SetShown(hint, false);
}

Routine HighlightTaskStage::Highlight() {
  co_await ShowVeilAfterDelay();
  TutorialHighlightTask::OnHighlightTutorialShown.Raise(TutorialId, StageName(), TaskId, CompleteDelay);
}

void HighlightTaskStage::HighlightItem(Ref<Node> item, bool) {
  HighlightStageWithHand::HighlightItem(item, false);
  // A card that is ready to claim may have been caught in mid-shake.
  item->SetLocalRotation(NO_ROTATION);
}

void HighlightTaskStage::HandleHand(Ref<Node> item) {
  if (item->Name() == TASK_PAPER) HighlightStageWithHand::HandleHand(item);
}

void LevelUpSiteStage::Describe(Fields<LevelUpSiteStage>& fields) {
  fields.Base<HighlightStageWithHand>()
      .Required("Site", &LevelUpSiteStage::Site)
      .Required("TargetLevel", &LevelUpSiteStage::TargetLevel)
      .Required("LevelUpHand", &LevelUpSiteStage::LevelUpHand)
      .Required("CollectHand", &LevelUpSiteStage::CollectHand);
}

void LevelUpSiteStage::OnEnable() {
  HighlightStageWithHand::OnEnable();
  ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator, &LevelUpSiteStage::LeveledUp);
  ListenWhileEnabled(ResourceManager::OnResourceBalanceChanged, &LevelUpSiteStage::Collected);
}

// After a restart the level may have been reached already, and be the site's last.
void LevelUpSiteStage::StageShown() {
  if (HasReachedTarget()) HandleStageCompletion();
}

bool LevelUpSiteStage::HasReachedTarget() const {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  return state && state->Amount >= TargetLevel;
}

Routine LevelUpSiteStage::Highlight() {
  RestartHint();
  co_await HighlightStageWithHand::Highlight();
}

void LevelUpSiteStage::RestartHint() {
  _hint.Stop();
  _hint = Start(Hint());
}

Routine LevelUpSiteStage::Hint() {
  co_await Seconds(HINT_SECONDS);
  if (!IdleUserManager::Instance->GetGeneratorFromUser(Site) || HasReachedTarget()) co_return;
  const double cost = GeneratorManager::Instance->GetGeneratorUpgradeCost(Site, 1)->Amount;
  const bool canPay = ResourceManager::Instance->HasEnough(ResourceManager::POINTS, cost);
  (canPay ? LevelUpHand : CollectHand)->SetActive(true);
}

void LevelUpSiteStage::LeveledUp(const std::string& siteName) {
  if (siteName != Site) return;
  LevelUpHand->SetActive(false);
  if (HasReachedTarget()) return HandleStageCompletion();
  RestartHint();
}

void LevelUpSiteStage::Collected() {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  if (!state || state->Generated != 0) return;
  CollectHand->SetActive(false);
  RestartHint();
}

void SwitchRunnerStage::Describe(Fields<SwitchRunnerStage>& fields) {
  fields.Base<HighlightStageWithHand>()
      .Optional("TapDuration", &SwitchRunnerStage::TapDuration)
      .Optional("HoldDuration", &SwitchRunnerStage::HoldDuration)
      .Optional("RestDuration", &SwitchRunnerStage::RestDuration)
      .Required("HandSkeleton", &SwitchRunnerStage::HandSkeleton);
}

void SwitchRunnerStage::StageShown() {
  Hand->SetActive(true);
  Start(RepeatDrag());
}

Routine SwitchRunnerStage::RepeatDrag() {
  while (Hand->IsActiveSelf()) {
    HandSkeleton->Stop();
    HandSkeleton->PlayClip("hold", false);
    Hand->SetAnchoredPosition(Vec2(0));
    co_await RealSeconds(TapDuration);
    co_await Animate(Hand).AnchoredMove(DRAG, HoldDuration).Unscaled();
    Hand->SetAnchoredPosition(Vec2(0));
    co_await RealSeconds(RestDuration);
  }
}

void HighlightAutomationStage::Describe(Fields<HighlightAutomationStage>& fields) {
  fields.Base<TutorialStageWithHighlight>()
      .Optional("Box", &HighlightAutomationStage::Box)
      .Optional("Arrow", &HighlightAutomationStage::Arrow);
}

void HighlightAutomationStage::HighlightItem(Ref<Node> item, bool translatePos) {
  TutorialStageWithHighlight::HighlightItem(item, translatePos);
  if (Box) KeepNoteClear(*Box, _noteHome, LiftedRects(LiftedItems()));
  ShowNote(*this, Box, Arrow);
}

void HighlightInfoTaskStage::Describe(Fields<HighlightInfoTaskStage>& fields) {
  fields.Base<TutorialStage>()
      .Optional("Box1", &HighlightInfoTaskStage::Box1)
      .Optional("Box2", &HighlightInfoTaskStage::Box2)
      .Optional("Arrow1", &HighlightInfoTaskStage::Arrow1)
      .Optional("Arrow2", &HighlightInfoTaskStage::Arrow2);
}

void HighlightInfoTaskStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  ShowNote(*this, Box1, Arrow1);
  ShowNote(*this, Box2, Arrow2);
}

}  // namespace Zund
