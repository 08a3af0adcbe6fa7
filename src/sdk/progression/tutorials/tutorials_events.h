#pragma once

#include "sdk/progression/tutorials/tutorial_models.h"

namespace KolbrinSdk {

class TutorialDialog;

// The hub through which tutorials, their stages and their triggers talk. A first text is the tutorial's id,
// and a second the stage's name.
struct TutorialsEvents {
  // What the tutorials announce
  static inline Event<std::string> OnTutorialStarted;
  // Just before the stage's panel is shown.
  static inline Event<std::string, TutorialStageModel> OnStageStarted;
  static inline Event<std::string, std::string> OnStageIsReadyToStart;
  // It has run to its end, or was skipped.
  static inline Event<std::string> OnTutorialCompleted;
  static inline Event<Ref<TutorialDialog>> OnDialogShown;

  static void TutorialStarted(const std::string& id) { OnTutorialStarted.Raise(id); }
  static void StageStarted(const std::string& id, const TutorialStageModel& stage) {
    OnStageStarted.Raise(id, stage);
  }
  static void StageIsReadyToStart(const std::string& id, const std::string& stage) {
    OnStageIsReadyToStart.Raise(id, stage);
  }
  static void TutorialCompleted(const std::string& id) { OnTutorialCompleted.Raise(id); }
  static void DialogShown(const Ref<TutorialDialog>& dialog) { OnDialogShown.Raise(dialog); }

  // Requests to the stage that is showing
  static inline Event<std::string, std::string> OnCompleteStage;
  static inline Event<std::string, std::string> OnSkipTutorial;

  static void CompleteStage(const std::string& id, const std::string& stage) {
    OnCompleteStage.Raise(id, stage);
  }
  static void SkipTutorial(const std::string& id, const std::string& stage) {
    OnSkipTutorial.Raise(id, stage);
  }

  // A highlight stage asks what to lift above its overlay, and the marked objects answer
  static inline Event<std::string, std::string> OnHighlightTutorialShown;
  static inline Event<Ref<Node>, bool> OnHighlightItem;

  static void HighlightTutorialShown(const std::string& id, const std::string& stage) {
    OnHighlightTutorialShown.Raise(id, stage);
  }
  static void HighlightItem(const Ref<Node>& item, bool translatePosition) {
    OnHighlightItem.Raise(item, translatePosition);
  }
};

}  // namespace KolbrinSdk
