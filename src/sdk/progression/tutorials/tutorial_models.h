#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// One stage of a tutorial.
struct TutorialStageModel {
  static void Describe(Fields<TutorialStageModel>& fields);

  // Also the name of the panel that shows it.
  std::string Name;
  // Completing it saves the tutorial's progress.
  bool IsMilestone = false;
  bool UseOverlay = true;
  // Shows it on OverridenPanelManagerId in place of the tutorial's panel manager.
  bool OverridePanelManagerId = false;
  int OverridenPanelManagerId = 0;
};

// The saved progress of one tutorial.
struct TutorialProgressModel {
  static void Describe(Fields<TutorialProgressModel>& fields);

  std::string TutorialId;
  // The index of the next stage: the number of stages once completed, and one more when skipped.
  int CurrentStage = 0;
};

}  // namespace KolbrinSdk
