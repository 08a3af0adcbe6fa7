#include "sdk/progression/tutorials/stages/tutorial_stage.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {
namespace {

// Unscaled seconds within which a stage that starts takes a tap passed on.
constexpr double PASSED_TAP_SECONDS = 1;

struct PassedTap {
  std::optional<PointerEvent> Tap;
  double At = 0;
  // The shield on which it landed, while that is up.
  Ref<Component> HeldBy;
};

}  // namespace

REGISTER_TYPE(TutorialStage);
REGISTER_TYPE(TutorialTapHolder);

void TutorialStage::Describe(Fields<TutorialStage>& fields) {
  fields.Optional("TutorialId", &TutorialStage::TutorialId);
}

void TutorialStage::OnEnable() {
  ListenWhileEnabled(TutorialsEvents::OnCompleteStage, &TutorialStage::CompleteStage);
  ListenWhileEnabled(TutorialsEvents::OnSkipTutorial, &TutorialStage::SkipTutorial);
  ListenWhileEnabled(Button::OnAnyClick, [this](const Ref<Button>&) { DropTap(*this); });
  PanelsManager::AddBackKeyScreen(*this);
}

void TutorialStage::OnDisable() { PanelsManager::RemoveBackKeyScreen(*this); }

void TutorialStage::OnUpdate() {
  if (PanelsManager::TakeBackKeyFor(*this)) TakeBackKey();
}

Ref<Node> TutorialStage::OwnButton() const {
  if (!_model || _ended) return nullptr;
  const auto ends = [this](const TutorialTriggerModel& model) {
    return model.TriggerType == TutorialTriggerType::OnClick &&
           model.Action == TutorialAction::CompleteStage && model.TutorialId == TutorialId &&
           model.StageName == _model->Name;
  };
  for (const Ref<TutorialTrigger>& trigger : GetNode()->GetAllInChildren<TutorialTrigger>()) {
    const Ref<Button> button = trigger->Get<Button>();
    if (button && button->GetNode()->IsActiveInHierarchy() && button->AcceptsInput() &&
        std::ranges::any_of(trigger->TriggerModels, ends))
      return button->GetNode();
  }
  return nullptr;
}

bool TutorialStage::WantsBackKey() const { return OwnButton() != nullptr; }

void TutorialStage::TakeBackKey() {
  const Ref<Node> button = OwnButton();
  if (!button) return;
  PointerEvent event;
  event.Position = event.PressPosition = Vec2(LocalToScreen(*button));
  event.Hit = button;
  EventSystem::SendClick(button, event);
}

// Once the stage has ended, its panel may stay up until the next one's comes.
void TutorialStage::OnPointerClick(const PointerEvent& event) {
  if (_ended) return PassOnToTheNextStage(event);
  HoldTap(event, this);
}

void TutorialStage::PassOnToTheNextStage(const PointerEvent& tap) {
  LaunchState<PassedTap>() = {tap, Time::Unscaled(), nullptr};
}

std::optional<PointerEvent> TutorialStage::TakePassedTap() {
  const PassedTap passed = std::exchange(LaunchState<PassedTap>(), {});
  const bool held = passed.HeldBy && passed.HeldBy->IsActiveAndEnabled();
  if (held || Time::Unscaled() - passed.At > PASSED_TAP_SECONDS) return std::nullopt;
  return passed.Tap;
}

void TutorialStage::HoldTap(const PointerEvent& tap, Ref<Component> holder) {
  LaunchState<PassedTap>() = {tap, Time::Unscaled(), std::move(holder)};
}

void TutorialStage::ReleaseTap(const Component& holder) {
  PassedTap& passed = LaunchState<PassedTap>();
  if (passed.HeldBy == &holder) passed = {passed.Tap, Time::Unscaled(), nullptr};
}

void TutorialStage::DropTap(const Component& holder) {
  PassedTap& passed = LaunchState<PassedTap>();
  if (passed.HeldBy == &holder) passed = {};
}

void TutorialStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  _model = model;
  _trigger = std::move(trigger);
  _ended = false;
}

bool TutorialStage::Is(const std::string& tutId, const std::string& stageName) const {
  return tutId == TutorialId && _model && stageName == _model->Name;
}

void TutorialStage::CompleteStage(const std::string& tutId, const std::string& stageName) {
  if (Is(tutId, stageName)) HandleStageCompletion();
}

void TutorialStage::SkipTutorial(const std::string& tutId, const std::string& stageName) {
  if (Is(tutId, stageName)) HandleTutorialSkipped();
}

void TutorialStage::HandleStageCompletion() {
  // Its shield kept the tap from what it was meant for until now.
  ReleaseTap(*this);
  _ended = true;
  TutorialsManager::Instance->StageCompleted(TutorialId, StageName());
}

void TutorialStage::HandleTutorialSkipped() { TutorialsManager::Instance->SkipTutorial(TutorialId); }

Action TutorialStage::Completion() {
  return Guard([this] { HandleStageCompletion(); });
}

void TutorialTapHolder::OnEnable() {
  ListenWhileEnabled(Button::OnAnyClick, [this](const Ref<Button>&) { TutorialStage::DropTap(*this); });
}

void TutorialTapHolder::OnDisable() { TutorialStage::ReleaseTap(*this); }

void TutorialTapHolder::OnPointerClick(const PointerEvent& event) { TutorialStage::HoldTap(event, this); }

}  // namespace KolbrinSdk
