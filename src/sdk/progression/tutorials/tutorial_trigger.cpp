/*
 * Turns events of its object, its panel and the tutorials into requests to start, complete or
 * skip. Fire and the Retrigger methods pick the matching models, TryTriggerAction runs each at
 * once or through TriggerLater, and TriggerAction sends the request. Whether a stage may start is
 * not decided here, so asking too early or too often is expected.
 */
#include "sdk/progression/tutorials/tutorial_trigger.h"

#include "engine/ui/control.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TutorialTrigger);

void TutorialTriggerModel::Describe(Fields<TutorialTriggerModel>& fields) {
  fields.Required("TutorialId", &TutorialTriggerModel::TutorialId)
      .Required("StageName", &TutorialTriggerModel::StageName)
      .Required("TriggerType", &TutorialTriggerModel::TriggerType)
      .Optional("Action", &TutorialTriggerModel::Action)
      .Optional("ListenForRetriggers", &TutorialTriggerModel::ListenForRetriggers)
      .Optional("TriggerAfterSeconds", &TutorialTriggerModel::TriggerAfterSeconds)
      .Optional("TriggerAfterFrames", &TutorialTriggerModel::TriggerAfterFrames);
}

void TutorialTrigger::Describe(Fields<TutorialTrigger>& fields) {
  fields.Optional("TriggerModels", &TutorialTrigger::TriggerModels);
}

bool TutorialTrigger::CanBeTriggerAfter(TutorialTriggerType type) {
  // In these three cases the object is going or already inactive, so a delay is ignored and the
  // action runs at once.
  return type != TutorialTriggerType::OnDisable && type != TutorialTriggerType::OnDestroy &&
         type != TutorialTriggerType::OnPanelHidden;
}

void TutorialTrigger::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded,
                     [this] { Fire(TutorialTriggerType::OnEverythingLoaded); });
  // A stage of any tutorial that starts cancels the delayed actions still waiting here.
  ListenWhileEnabled(TutorialsEvents::OnStageStarted, [this] { StopAllRoutines(); });
  if (Get<PanelGameObject>()) ListenToOwnPanel();
  // Looked at on enabling only: if no model asks for retriggers now, models given later are not
  // heard until the next enable.
  if (std::ranges::any_of(TriggerModels, &TutorialTriggerModel::ListenForRetriggers)) ListenForRetriggers();
  Fire(TutorialTriggerType::OnEnable);
}

void TutorialTrigger::ListenToOwnPanel() {
  const auto firing = [this](TutorialTriggerType type) {
    return [this, type](const PanelModel& panel) {
      if (panel.PanelGO == Get<PanelGameObject>()) Fire(type);
    };
  };
  ListenWhileEnabled(PanelsEvents::OnPanelShown, firing(TutorialTriggerType::OnPanelShown));
  // A panel has been deactivated by the time that it is reported hidden.
  StopListening(PanelsEvents::OnPanelHidden);
  // Stays on while disabled, so it would pile up with each enable if it were not removed first; a
  // panel enabled twice would then fire twice when hidden.
  Listen(PanelsEvents::OnPanelHidden, firing(TutorialTriggerType::OnPanelHidden));
}

void TutorialTrigger::ListenForRetriggers() {
  ListenWhileEnabled(TutorialsEvents::OnStageIsReadyToStart,
                     [this](const std::string& id, const std::string& stage) { Retrigger(id, stage); });
  // Any tutorial's completion may meet a dependency, so all models that listen for retriggers try
  // again, whatever the id.
  ListenWhileEnabled(TutorialsEvents::OnTutorialCompleted, [this](const std::string& id) { Retrigger(id); });
}

void TutorialTrigger::OnDisable() { Fire(TutorialTriggerType::OnDisable); }

void TutorialTrigger::OnStart() { Fire(TutorialTriggerType::OnStart); }

void TutorialTrigger::OnDestroy() { Fire(TutorialTriggerType::OnDestroy); }

// A button that rests takes no tap, and nor does its trigger.
void TutorialTrigger::OnPointerClick(const PointerEvent&) {
  if (const Ref<Control> control = Get<Control>(); control && control->IsResting()) return;
  Fire(TutorialTriggerType::OnClick);
}

void TutorialTrigger::OnPointerEnter(const PointerEvent&) { Fire(TutorialTriggerType::OnEnter); }

// These go over a copy: an action may give this trigger new models.
void TutorialTrigger::Fire(TutorialTriggerType type) {
  for (const TutorialTriggerModel& model : std::vector(TriggerModels)) {
    if (model.TriggerType == type) TryTriggerAction(model);
  }
}

void TutorialTrigger::Retrigger(const std::string& tutorialId, const std::string& stageName) {
  for (const TutorialTriggerModel& model : std::vector(TriggerModels)) {
    // Answers the announcement of one stage, so both the tutorial and the stage must match.
    if (model.ListenForRetriggers && model.TutorialId == tutorialId && model.StageName == stageName)
      TryTriggerAction(model);
  }
}

void TutorialTrigger::Retrigger(const std::string&) {
  for (const TutorialTriggerModel& model : std::vector(TriggerModels)) {
    if (model.ListenForRetriggers) TryTriggerAction(model);
  }
}

void TutorialTrigger::TryTriggerAction(const TutorialTriggerModel& model) {
  const bool hasDelay = model.TriggerAfterSeconds > 0 || model.TriggerAfterFrames > 0;
  if (!hasDelay || !CanBeTriggerAfter(model.TriggerType)) return TriggerAction(model);
  // A delayed action is dropped if the object is inactive, while one without a delay runs
  // regardless.
  if (IsActiveInHierarchy()) Start(TriggerLater(model));
}

// Takes the model by value, because the copied list that the caller loops over is gone before the
// wait ends.
Routine TutorialTrigger::TriggerLater(TutorialTriggerModel model) {
  // Seconds win over frames: with 2 seconds and 10 frames set, it waits 2 seconds.
  co_await (model.TriggerAfterSeconds > 0 ? RealSeconds(model.TriggerAfterSeconds)
                                          : Frames(model.TriggerAfterFrames));
  TriggerAction(model);
}

void TutorialTrigger::TriggerAction(const TutorialTriggerModel& model) {
  // The manager may have gone first when the scene ends.
  if (!TutorialsManager::Instance) return;
  switch (model.Action) {
    case TutorialAction::StartStage:
      // Starting goes straight to the manager and hands over this trigger, which reaches the
      // stage's Setup; the other two actions are raised as events with names only.
      return TutorialsManager::Instance->StartStage(model.TutorialId, model.StageName, this);
    case TutorialAction::CompleteStage:
      return TutorialsEvents::CompleteStage(model.TutorialId, model.StageName);
    case TutorialAction::SkipTutorial:
      return TutorialsEvents::SkipTutorial(model.TutorialId, model.StageName);
  }
}

}  // namespace KolbrinSdk
