#pragma once

#include "sdk/progression/tutorials/tutorial_models.h"

namespace KolbrinSdk {

class PanelGameObject;
class TutorialTrigger;

// One tutorial: stages that run in order, each shown as a panel. A stage never starts by itself; a trigger
// asks for it, any number of times, and only the right one at the right moment is accepted.
class TutorialHandler {
 public:
  static void Describe(Fields<TutorialHandler>& fields);

  // How far it is
  void LoadTutorialProgress(const TutorialProgressModel& progress);
  // True from its last milestone on, while later stages may still run. Without milestones: from the end of
  // its first stage to the end of its last, after which it can run again.
  bool IsCompleted() const;
  bool IsStageCompleted(int stageNumber) const { return _currentStageNumber >= stageNumber; }
  bool HasEnded() const { return _currentStageNumber >= Count(Stages); }
  bool WasSkipped() const { return _currentStageNumber > Count(Stages); }
  bool HasAnyMilestone() const;
  bool MeetsDependencies() const;

  // Running it. Go through the TutorialsManager, which keeps the running record and the saved progress.
  bool CanStartStage(const std::string& stageName) const;
  bool StartStage(const std::string& stageName, Ref<TutorialTrigger> triggeredBy);
  void ShowStage(const std::string& stageName, Ref<TutorialTrigger> triggeredBy);
  // Ignored for any stage but the current one.
  void StageCompleted(const std::string& stageName);
  void SkipTutorial();

  std::string TutorialId = "TutorialXXX";
  int TutorialPanelsManagerId = 0;
  // Tutorials that must be completed before any stage of this one starts.
  std::vector<std::string> Dependencies;
  std::vector<TutorialStageModel> Stages;
  // The name of the running or next stage; empty once it has run to its end.
  std::string CurrentStage;

 private:
  bool IsShowing(const std::string& stageName) const {
    return _currentStageStarted && CurrentStage == stageName;
  }
  int AnalyticsIndex() const;
  void SetUpPanel(Ref<PanelGameObject> panel, const TutorialStageModel& stage, Ref<TutorialTrigger> trigger);
  void PanelShown(Ref<PanelGameObject> panel, const std::string& stageName, int index);
  void ClosePanel();
  void SaveMilestone(int index);
  void Finish();

  int _currentStageNumber = 0;
  bool _currentStageStarted = false;
  // That of the latest stage, until it is closed.
  Ref<PanelGameObject> _panel;
  // The stage whose panel is on its way in, and one that must close as soon as it has arrived.
  std::string _openingStage;
  std::string _stageToClose;
};

}  // namespace KolbrinSdk
