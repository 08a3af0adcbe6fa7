#include "sdk/progression/tutorials/stages/tutorial_stage.h"

#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TutorialStage);

void TutorialStage::Describe(Fields<TutorialStage>& fields) {
  fields.Optional("TutorialId", &TutorialStage::TutorialId);
}

void TutorialStage::OnEnable() {
  ListenWhileEnabled(TutorialsEvents::OnCompleteStage, &TutorialStage::CompleteStage);
  ListenWhileEnabled(TutorialsEvents::OnSkipTutorial, &TutorialStage::SkipTutorial);
}

void TutorialStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  _model = model;
  _trigger = std::move(trigger);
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
  TutorialsManager::Instance->StageCompleted(TutorialId, StageName());
}

void TutorialStage::HandleTutorialSkipped() { TutorialsManager::Instance->SkipTutorial(TutorialId); }

Action TutorialStage::Completion() {
  return Guard([this] { HandleStageCompletion(); });
}

}  // namespace KolbrinSdk
