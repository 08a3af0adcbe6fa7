#pragma once

#include "engine/ui/pointer.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

struct PanelModel;

enum class TutorialTriggerType {
  OnEnable,
  OnDisable,
  OnStart,
  OnDestroy,
  OnClick,
  OnEnter,
  // Of the panel on whose root the trigger sits
  OnPanelHidden,
  OnPanelShown,
  // The event of a subclass.
  Other,
  OnEverythingLoaded,
};

enum class TutorialAction { StartStage, CompleteStage, SkipTutorial };

struct TutorialTriggerModel {
  static void Describe(Fields<TutorialTriggerModel>& fields);

  std::string TutorialId;
  std::string StageName;
  TutorialTriggerType TriggerType = TutorialTriggerType::OnEnable;
  TutorialAction Action = TutorialAction::StartStage;
  // It is also attempted, without waiting for its event, when its stage becomes the next one and whenever a
  // tutorial ends.
  bool ListenForRetriggers = true;
  // A delay in real time or, without one, in frames.
  float TriggerAfterSeconds = 0;
  int TriggerAfterFrames = 0;
};

// Starts, completes or skips tutorial stages when something happens to its node. The start of any stage
// drops the actions that are waiting out their delay.
class TutorialTrigger : public Component, public ClickHandler, public HoverHandler {
 public:
  static void Describe(Fields<TutorialTrigger>& fields);

  // Whether a model of that type may have a delay.
  static bool CanBeTriggerAfter(TutorialTriggerType type);

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

  // When that stage has become the next one, and when that tutorial has ended
  virtual void Retrigger(const std::string& tutorialId, const std::string& stageName);
  virtual void Retrigger(const std::string& tutorialId);

  // After the model's delay, and at once
  virtual void TryTriggerAction(const TutorialTriggerModel& model);
  virtual void TriggerAction(const TutorialTriggerModel& model);

  std::vector<TutorialTriggerModel> TriggerModels;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;

  // Attempts every model of that type.
  void Fire(TutorialTriggerType type = TutorialTriggerType::Other);

 private:
  void ListenToOwnPanel();
  void ListenForRetriggers();
  Routine TriggerLater(TutorialTriggerModel model);
};

}  // namespace KolbrinSdk
