#include "game/progression/tutorials/stages/highlight_stages.h"

#include "engine/animation/animator.h"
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
constexpr float HINT_SECONDS = 2.5f;
constexpr Vec2 DRAG{250, 0};
// The part of a task's card that the hand points at.
constexpr const char* TASK_PAPER = "parent";

void SetShown(const Ref<Node>& hint, bool shown) {
  if (hint) hint->SetActive(shown);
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
