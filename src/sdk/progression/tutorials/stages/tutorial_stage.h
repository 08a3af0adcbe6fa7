#pragma once

#include "sdk/progression/tutorials/tutorial_models.h"

namespace KolbrinSdk {

class TutorialTrigger;

// The component on the root of a stage's panel, which does the stage's work. It completes itself with
// HandleStageCompletion, or is completed from outside through TutorialsEvents::CompleteStage.
class TutorialStage : public Component {
 public:
  static void Describe(Fields<TutorialStage>& fields);

  // Called by the tutorial
  // Just before the panel is shown, so its node is still inactive.
  virtual void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger);
  virtual void StageShown() {}
  // The tutorial has been skipped: undo what is on screen.
  virtual void CleanUp() {}

  // Requests, which count only when they name this stage
  void CompleteStage(const std::string& tutId, const std::string& stageName);
  void SkipTutorial(const std::string& tutId, const std::string& stageName);

  std::string TutorialId;

 protected:
  void OnEnable() override;
  virtual void HandleStageCompletion();
  virtual void HandleTutorialSkipped();

  bool IsSetUp() const { return _model.has_value(); }
  const std::string& StageName() const { return _model.value().Name; }
  Ref<TutorialTrigger> Trigger() const { return _trigger; }
  // A callback that completes the stage.
  Action Completion();

 private:
  bool Is(const std::string& tutId, const std::string& stageName) const;

  std::optional<TutorialStageModel> _model;
  Ref<TutorialTrigger> _trigger;
};

}  // namespace KolbrinSdk
