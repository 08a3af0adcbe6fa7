/*
 * Moves one tutorial through its stages and keeps its panel, saved progress and analytics in step
 * with them. StartStage checks the request and ShowStage asks for a panel, which comes back
 * through SetUpPanel and then PanelShown. StageCompleted advances the index and either announces
 * the next stage or calls Finish. As panels arrive later than they are asked for, both callbacks
 * compare their stage with the current state before they touch the stage component.
 */
#include "sdk/progression/tutorials/tutorial_handler.h"

#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

void TutorialHandler::Describe(Fields<TutorialHandler>& fields) {
  fields.Required("TutorialId", &TutorialHandler::TutorialId)
      .Optional("TutorialPanelsManagerId", &TutorialHandler::TutorialPanelsManagerId)
      .Optional("Dependencies", &TutorialHandler::Dependencies)
      .Required("Stages", &TutorialHandler::Stages)
      .Optional("CurrentStage", &TutorialHandler::CurrentStage);
}

void TutorialHandler::LoadTutorialProgress(const TutorialProgressModel& progress) {
  // Progress holds only an index, so a stage that was on screen when it was saved has to be
  // started again.
  _currentStageStarted = false;
  _currentStageNumber = progress.CurrentStage;
  if (!HasEnded()) CurrentStage = Stages.at(_currentStageNumber).Name;
}

bool TutorialHandler::IsCompleted() const {
  // Without milestones this stays 0, as if the first stage were one. With milestones at 1 and 3,
  // the result is true from index 4 on.
  int lastMilestone = 0;
  for (int i = 0; i < Count(Stages); ++i) {
    if (Stages[i].IsMilestone) lastMilestone = i;
  }
  return lastMilestone < _currentStageNumber;
}

bool TutorialHandler::HasAnyMilestone() const {
  return std::ranges::any_of(Stages, &TutorialStageModel::IsMilestone);
}

bool TutorialHandler::MeetsDependencies() const {
  return std::ranges::all_of(
      Dependencies, [](const std::string& id) { return TutorialsManager::Instance->IsCompleted(id); });
}

int TutorialHandler::AnalyticsIndex() const {
  // Counts across tutorials: with a starting index of 10, stage 2 gives 12.
  return TutorialsManager::Instance->GetStartingTutorialIndex(TutorialId) + _currentStageNumber;
}

bool TutorialHandler::CanStartStage(const std::string& stageName) const {
  // HasEnded is also true when there are no stages, which keeps Stages.front() below from reading
  // an empty list.
  if (HasEnded() || _currentStageStarted) return false;
  const std::string& next = CurrentStage.empty() ? Stages.front().Name : CurrentStage;
  return stageName == next && MeetsDependencies();
}

bool TutorialHandler::StartStage(const std::string& stageName, Ref<TutorialTrigger> triggeredBy) {
  if (!CanStartStage(stageName)) return false;
  ShowStage(stageName, std::move(triggeredBy));
  return true;
}

void TutorialHandler::ShowStage(const std::string& stageName, Ref<TutorialTrigger> triggeredBy) {
  TutorialsManager& manager = *TutorialsManager::Instance;
  // A copy, because the callbacks below keep it until the panel arrives. Stages.at throws if the
  // tutorial has ended, which StartStage rules out beforehand.
  const TutorialStageModel stage = Stages.at(_currentStageNumber);
  if (_currentStageNumber == 0) manager.TutorialStarted(TutorialId);
  CurrentStage = stage.Name;
  // Set before the request, since SetUpPanel ignores a panel whose stage is not marked as started.
  _currentStageStarted = true;
  _openingStage = stage.Name;

  LogHelper::LogSdk(fmt::format("Show stage {} ({})", stageName, TutorialId));
  const PanelConfigModel config{
      .PanelName = stageName, .UseOverlay = stage.UseOverlay, .AcceptHardwareBack = false};
  const auto before = [=, this](Ref<PanelGameObject> panel) { SetUpPanel(panel, stage, triggeredBy); };
  // The index is taken now; by the time the panel is shown, the tutorial may have moved on.
  const auto after = [this, name = stage.Name, index = AnalyticsIndex()](Ref<PanelGameObject> panel) {
    PanelShown(panel, name, index);
  };
  const int managerId =
      stage.OverridePanelManagerId ? stage.OverridenPanelManagerId : TutorialPanelsManagerId;
  PanelsEvents::ShowNewPanel(config, PanelBehavior::RemoveFromStack, manager.Guard(before),
                             manager.Guard(after), managerId);
}

void TutorialHandler::SetUpPanel(Ref<PanelGameObject> panel, const TutorialStageModel& stage,
                                 Ref<TutorialTrigger> trigger) {
  // The tutorial may have been skipped while the request waited its turn.
  if (!panel || !IsShowing(stage.Name)) return;
  _panel = panel;
  if (const Ref<TutorialStage> component = panel->Get<TutorialStage>()) component->Setup(stage, trigger);
  // Comes after Setup, so listeners find the stage ready. Triggers drop their delayed actions on
  // it.
  TutorialsEvents::StageStarted(TutorialId, stage);
}

void TutorialHandler::PanelShown(Ref<PanelGameObject> panel, const std::string& stageName, int index) {
  // Another stage may have been requested meanwhile, and its name must stay.
  if (_openingStage == stageName) _openingStage.clear();
  if (index == 0) AnalyticsManager::TrackTutorialStartedEvent();
  AnalyticsManager::TrackTutorialEvent(TutorialId, stageName, index, "STARTED");
  if (!panel) return;

  // ClosePanel was called while this panel was still opening, so the close is carried out now.
  if (_stageToClose == stageName) {
    _stageToClose.clear();
    PanelsEvents::Back(panel->GetNode()->GetInParents<PanelsManager>()->ID);
    return;
  }
  const Ref<TutorialStage> component = panel->Get<TutorialStage>();
  if (component && IsShowing(stageName)) component->StageShown();
}

// A plain Back could close another tutorial's stage, or be dropped while this one is still opening.
void TutorialHandler::ClosePanel() {
  const Ref<PanelGameObject> panel = std::exchange(_panel, nullptr);
  // While a panel is opening, the close is left to PanelShown; otherwise this clears any earlier
  // request.
  _stageToClose = _openingStage;
  if (!panel || !_openingStage.empty()) return;
  const Ref<PanelsManager> manager = panel->GetNode()->GetInParents<PanelsManager>();
  if (manager && manager->IsSamePanel(panel->NodeName())) PanelsEvents::Back(manager->ID);
}

void TutorialHandler::StageCompleted(const std::string& stageName) {
  // The name alone is not enough: after a skip CurrentStage still holds the stage that was
  // skipped.
  if (stageName != CurrentStage || HasEnded()) return;
  LogHelper::LogSdk(fmt::format("Stage completed {} ({})", stageName, TutorialId));

  const TutorialStageModel& previous = Stages[_currentStageNumber];
  // Read before the index advances, so that STARTED and COMPLETED carry the same number for a
  // stage.
  const int index = AnalyticsIndex();
  _currentStageStarted = false;
  ++_currentStageNumber;
  AnalyticsManager::TrackTutorialEvent(TutorialId, previous.Name, index, "COMPLETED");
  if (previous.IsMilestone) SaveMilestone(index);
  if (HasEnded()) return Finish();

  const TutorialStageModel& next = Stages[_currentStageNumber];
  // The next panel may go to another manager, so the old one is closed explicitly here.
  if (previous.OverridePanelManagerId || next.OverridePanelManagerId) ClosePanel();
  // Must precede the event, as a trigger may start the next stage from within it.
  CurrentStage = next.Name;
  TutorialsEvents::StageIsReadyToStart(TutorialId, next.Name);
}

void TutorialHandler::SaveMilestone(int index) {
  TutorialsManager& manager = *TutorialsManager::Instance;
  AnalyticsManager::TrackMilestoneEvent(index);
  // With five stages and milestones at 1 and 3, completing stage 1 saves 2, and completing stage 3
  // saves 5, so the optional stage 4 is not resumed after a load.
  manager.SaveTutorialProgress(TutorialId, IsCompleted() ? Count(Stages) : _currentStageNumber);
  if (IsCompleted() && manager.IsLastTutorial(TutorialId)) AnalyticsManager::TrackTutorialEndedEvent();
}

void TutorialHandler::Finish() {
  CurrentStage.clear();
  ClosePanel();
  // Back to the start, so that CanStartStage accepts the first stage again.
  if (!HasAnyMilestone()) _currentStageNumber = 0;
  TutorialsManager::Instance->TutorialCompleted(TutorialId);
}

void TutorialHandler::SkipTutorial() {
  // One past the ended value, which is how WasSkipped tells the two apart: with three stages, 3 is
  // ended and 4 is skipped.
  _currentStageNumber = Count(Stages) + 1;
  _currentStageStarted = false;
  LogHelper::LogSdk(fmt::format("Tutorial skipped ({})", TutorialId));
  AnalyticsManager::TrackTutorialEvent(TutorialId, CurrentStage, AnalyticsIndex(), "SKIPPED");
  // Has to come before ClosePanel, which lets go of _panel.
  if (const Ref<TutorialStage> stage = _panel ? _panel->Get<TutorialStage>() : nullptr) stage->CleanUp();
  ClosePanel();
  TutorialsManager::Instance->TutorialCompleted(TutorialId);
}

}  // namespace KolbrinSdk
