#include "sdk/progression/tutorials/stages/tutorial_stage.h"

#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/progression/tutorials/characters/tutorial_dialog.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {
namespace {

// Unscaled seconds for which the button of a stage's own panel that ends it, such as a note's "Got it", takes
// no tap once the stage is up. A note may come where the one before it stood, its button in the same place;
// the second tap of a double tap comes up to some 0.3 s after the first, and a mouse's double click a little
// later, so neither reads the new note unseen. Nobody reads a note in less, so no tap that follows a reading
// is lost. While it takes no tap it is not drawn, nor does it catch the tap: a note pops in meanwhile, and a
// button drawn on its way to its place would be tapped where it no longer stands.
constexpr double OWN_BUTTON_REST_SECONDS = 0.4;
// Unscaled seconds within which a stage that starts takes a tap passed on.
constexpr double PASSED_TAP_SECONDS = 1;
// The shake of a control whose tap was held and then refused: reference pixels sideways, and seconds.
constexpr Vec3 REFUSAL_PUNCH{20, 0, 0};
constexpr float REFUSAL_SECONDS = 0.4f;
constexpr int REFUSAL_VIBRATO = 10;
// A control as large as this share of the screen, such as a popup's veil, does not shake.
constexpr float LARGEST_REFUSED_SHARE = 0.5f;

struct PassedTap {
  std::optional<TutorialStage::HeldTap> Tap;
  double At = 0;
  // The shield on which it landed, while that is up.
  Ref<Component> HeldBy;
  // Tells it from the taps before it.
  int Number = 0;
};

struct TapCount {
  int Taps = 0;
};

bool IsShield(const Ref<Node>& target) {
  return target->Get<TutorialStage>() || target->Get<TutorialTapHolder>();
}

// Nothing of it shows where the tap landed.
bool IsClear(const Ref<Node>& hit) {
  const Ref<Graphic> graphic = hit ? hit->Get<Graphic>() : nullptr;
  return !graphic || graphic->Alpha() <= 0;
}

void Keep(std::optional<TutorialStage::HeldTap> tap, Ref<Component> holder) {
  LaunchState<PassedTap>() = {std::move(tap), Time::Unscaled(), std::move(holder),
                              ++LaunchState<TapCount>().Taps};
}

// A tap let go that no stage takes in time is refused then.
void RefuseWhenDue() {
  const PassedTap& passed = LaunchState<PassedTap>();
  if (!passed.Tap || !passed.Tap->MeantFor || passed.HeldBy) return;
  LaunchOwner().AfterReal(PASSED_TAP_SECONDS, [number = passed.Number] {
    PassedTap& due = LaunchState<PassedTap>();
    if (due.Number != number || !due.Tap || due.HeldBy) return;
    TutorialStage::Refuse(*std::exchange(due, {}).Tap);
  });
}

}  // namespace

REGISTER_TYPE(TutorialStage);
REGISTER_TYPE(TutorialTapHolder);
REGISTER_TYPE(AnswersThroughClearShields);

void AnswersThroughClearShields::Describe(Fields<AnswersThroughClearShields>& fields) {
  fields.Optional("While", &AnswersThroughClearShields::While);
}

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

bool TutorialStage::EndsOnClick(const TutorialTrigger& trigger) const {
  return std::ranges::any_of(trigger.TriggerModels, [this](const TutorialTriggerModel& model) {
    return model.TriggerType == TutorialTriggerType::OnClick &&
           model.Action == TutorialAction::CompleteStage && model.TutorialId == TutorialId &&
           model.StageName == _model->Name;
  });
}

Ref<Node> TutorialStage::OwnButton() const {
  if (!_model || _ended) return nullptr;
  const auto endsThisStage = [&](const Ref<TutorialTrigger>& trigger) {
    const Ref<Button> button = trigger ? trigger->Get<Button>() : nullptr;
    return button && button->GetNode()->IsActiveInHierarchy() && button->AcceptsInputOnceRested() &&
           EndsOnClick(*trigger);
  };
  for (const Ref<TutorialTrigger>& trigger : GetNode()->GetAllInChildren<TutorialTrigger>()) {
    if (endsThisStage(trigger)) return trigger->GetNode();
  }
  // A character's speech bubble stands apart from the stage, with the Next that ends it.
  for (const Ref<TutorialDialog>& dialog : Scenes::FindAll<TutorialDialog>()) {
    if (endsThisStage(dialog->NextButton)) return dialog->NextButton->GetNode();
  }
  return nullptr;
}

void TutorialStage::RestOwnButtons() {
  for (const Ref<TutorialTrigger>& trigger : GetNode()->GetAllInChildren<TutorialTrigger>(Search::All)) {
    const Ref<Button> button = trigger->Get<Button>();
    if (!button || !EndsOnClick(*trigger)) continue;
    button->Rest(OWN_BUTTON_REST_SECONDS);
    const Ref<CanvasGroup> look = button->GetNode()->GetOrAdd<CanvasGroup>();
    look->SetAlpha(0);
    look->SetBlocksTouches(false);
    // It takes taps from the moment it shows.
    AfterReal(OWN_BUTTON_REST_SECONDS, [button, look] {
      if (!button || !look) return;
      button->Rest(0);
      look->SetAlpha(1);
      look->SetBlocksTouches(true);
    });
  }
}

// While its button rests, the key is kept from the panels beneath, and does nothing.
bool TutorialStage::WantsBackKey() const { return OwnButton() != nullptr; }

void TutorialStage::TakeBackKey() {
  const Ref<Node> button = OwnButton();
  if (!button || button->Get<Button>()->IsResting()) return;
  PointerEvent event;
  event.Position = event.PressPosition = Vec2(LocalToScreen(*button));
  event.Hit = button;
  EventSystem::SendClick(button, event);
}

// Once the stage has ended, its panel may stay up until the next one's comes.
void TutorialStage::OnPointerClick(const PointerEvent& event) {
  if (AnswerThroughClearShield(event)) return;
  if (!_ended) return Keep(Meant(event), this);
  Keep(Meant(event), nullptr);
  RefuseWhenDue();
}

bool TutorialStage::AnswerThroughClearShield(const PointerEvent& tap) {
  const Ref<Node> meant = Meant(tap).MeantFor;
  if (!IsClear(tap.Hit) || !meant) return false;
  const Ref<AnswersThroughClearShields> answers = meant->Get<AnswersThroughClearShields>();
  if (!answers || !answers->AnswersNow()) return false;
  PointerEvent through = tap;
  through.Hit = meant;
  EventSystem::SendClick(meant, through);
  return true;
}

// It did something already, so it is meant for nothing beneath.
void TutorialStage::PassOnToTheNextStage(const PointerEvent& tap) { Keep(HeldTap{tap, nullptr}, nullptr); }

std::optional<TutorialStage::HeldTap> TutorialStage::TakePassedTap() {
  const PassedTap passed = std::exchange(LaunchState<PassedTap>(), {});
  if (!passed.Tap) return std::nullopt;
  const bool held = passed.HeldBy && passed.HeldBy->IsActiveAndEnabled();
  if (!held && Time::Unscaled() - passed.At <= PASSED_TAP_SECONDS) return passed.Tap;
  Refuse(*passed.Tap);
  return std::nullopt;
}

void TutorialStage::HoldTap(const PointerEvent& tap, Ref<Component> holder) {
  Keep(Meant(tap), std::move(holder));
}

// What the finger pressed, where a shield came up under it before it lifted, wherever that has moved since.
TutorialStage::HeldTap TutorialStage::Meant(const PointerEvent& tap) {
  const Ref<Node>& pressed = tap.PressedFirst;
  if (pressed && pressed->IsActiveInHierarchy()) return {tap, pressed};
  for (const Ref<Node>& hit : EventSystem::InterfaceHits(tap.Position)) {
    const Ref<Node> target = EventSystem::ClickTarget(hit);
    if (target && !IsShield(target)) return {tap, target};
  }
  return {tap, nullptr};
}

void TutorialStage::Refuse(const HeldTap& tap) {
  const Ref<Node>& control = tap.MeantFor;
  if (!control || !control->IsActiveInHierarchy()) return;
  const Vec2 size = ScreenRectOf(*control).Size();
  const Vec2 screen = Vec2(Screen::Size());
  LogHelper::Log(fmt::format("A tap held by a tutorial is refused: {}", control->Name()));
  if (size.x * size.y > LARGEST_REFUSED_SHARE * screen.x * screen.y) return;
  LaunchOwner().Animate(control).PunchPosition(REFUSAL_PUNCH, REFUSAL_SECONDS, REFUSAL_VIBRATO).Unscaled();
}

// Past the shields that are still up, and only where nothing else has come over the control meanwhile.
void TutorialStage::HandOverPassedTap() {
  PassedTap& passed = LaunchState<PassedTap>();
  if (!passed.Tap || !passed.Tap->MeantFor || passed.HeldBy) return;
  const HeldTap tap = *std::exchange(passed, {}).Tap;
  if (!tap.MeantFor->IsActiveInHierarchy() || Meant(tap.Tap).MeantFor != tap.MeantFor) return Refuse(tap);
  PointerEvent event = tap.Tap;
  event.Hit = tap.MeantFor;
  EventSystem::SendClick(tap.MeantFor, event);
}

void TutorialStage::ReleaseTap(const Component& holder) {
  PassedTap& passed = LaunchState<PassedTap>();
  if (passed.HeldBy != &holder) return;
  // Its second starts anew: a refusal due from an earlier letting go no longer counts.
  Keep(passed.Tap, nullptr);
  RefuseWhenDue();
}

void TutorialStage::CarryPassedTap() {
  PassedTap& passed = LaunchState<PassedTap>();
  if (!passed.Tap || !passed.Tap->MeantFor || passed.HeldBy) return;
  if (Time::Unscaled() - passed.At <= PASSED_TAP_SECONDS) passed.HeldBy = this;
}

void TutorialStage::DropTap(const Component& holder) {
  PassedTap& passed = LaunchState<PassedTap>();
  if (passed.HeldBy == &holder) passed = {};
}

void TutorialStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  _model = model;
  _trigger = std::move(trigger);
  _ended = false;
  RestOwnButtons();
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
  // Another tutorial that follows at once may lift what the tap was meant for.
  if (!TutorialsManager::Instance->IsAnyTutorialRunning()) HandOverPassedTap();
}

void TutorialStage::HandleTutorialSkipped() { TutorialsManager::Instance->SkipTutorial(TutorialId); }

Action TutorialStage::Completion() {
  return Guard([this] { HandleStageCompletion(); });
}

void TutorialTapHolder::OnEnable() {
  ListenWhileEnabled(Button::OnAnyClick, [this](const Ref<Button>&) { TutorialStage::DropTap(*this); });
}

void TutorialTapHolder::OnDisable() {
  TutorialStage::ReleaseTap(*this);
  const Ref<TutorialsManager> tutorials = TutorialsManager::Instance;
  if (!tutorials || !tutorials->IsAnyTutorialRunning()) TutorialStage::HandOverPassedTap();
}

void TutorialTapHolder::OnPointerClick(const PointerEvent& event) {
  if (!TutorialStage::AnswerThroughClearShield(event)) TutorialStage::HoldTap(event, this);
}

}  // namespace KolbrinSdk
