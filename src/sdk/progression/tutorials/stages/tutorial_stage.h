#pragma once

#include "engine/ui/pointer.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/progression/tutorials/tutorial_models.h"

namespace KolbrinSdk {

class TutorialTrigger;

// The component on the root of a stage's panel, which does the stage's work. It completes itself with
// HandleStageCompletion, or is completed from outside through TutorialsEvents::CompleteStage.
//
// A tap on a stage's shield, while the stage waits by itself, was meant for what lies beneath it: it is held
// until the stage ends and then passed on, and the next stage that lifts something, if it starts soon after,
// gives it to what it lifts there, wherever the camera has moved that meanwhile; a stage that only moves the
// camera in between holds it on. Where that stage lifts something else, or none starts within a second,
// the control that the tap was meant for shakes, to show that the tap did nothing; where the tutorial ends
// with the stage and no other follows at once, the tap reaches that control. A button of the stage that
// answers a later tap drops it.
//
// Where the stage's panel shows a button of its own that ends the stage, such as a note's "Got it", the back
// key presses it, once, as a tap would. That button takes neither a tap nor the key for a moment after the
// stage comes up, so that a double tap, or the key pressed twice, ends one stage and not the next one too;
// it shows only once it takes them.
class TutorialStage : public Component, public ClickHandler, public BackKeyTaker {
 public:
  // A tap that a shield kept from what lies beneath it.
  struct HeldTap {
    PointerEvent Tap;
    // The control beneath the tutorial's shields where it landed, if any.
    Ref<Node> MeantFor;
  };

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

  void OnPointerClick(const PointerEvent& event) override;
  // Its shield holds a tap also where it comes up, or another stage's replaces it, under a finger that is
  // already down.
  bool StandsInForWhatIsBeneath() const override { return true; }
  bool WantsBackKey() const override;
  void TakeBackKey() override;
  // A tap that ended the step before without being meant for it, such as one that closed a speech that came
  // up under a finger on its way to what the next stage points at.
  static void PassOnToTheNextStage(const PointerEvent& tap);
  // The tap passed on, if it is recent enough: made, or let go by the shield that held it, within a second.
  // Only once. One held for longer is refused.
  static std::optional<HeldTap> TakePassedTap();
  // A tap on a shield that is up between a tutorial's steps is held while `holder` is up, and passed on when
  // `holder` lets it go. A later tap that a button answers drops it.
  static void HoldTap(const PointerEvent& tap, Ref<Component> holder);
  static void ReleaseTap(const Component& holder);
  static void DropTap(const Component& holder);
  // What lies beneath the tutorial's shields at the tap's place.
  static HeldTap Meant(const PointerEvent& tap);
  // The control that the tap was meant for gives a shake, to show that the tap did nothing.
  static void Refuse(const HeldTap& tap);
  // A tap on a shield where nothing of it is drawn, meant for a control that answers through such a shield,
  // reaches that control at once. False for any other tap.
  static bool AnswerThroughClearShield(const PointerEvent& tap);
  // Once no tutorial runs, a tap that its shields held and no stage took reaches what it was meant for,
  // unless something else has come over that, and is refused otherwise.
  static void HandOverPassedTap();

  std::string TutorialId;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  virtual void HandleStageCompletion();
  virtual void HandleTutorialSkipped();

  bool IsSetUp() const { return _model.has_value(); }
  const std::string& StageName() const { return _model.value().Name; }
  Ref<TutorialTrigger> Trigger() const { return _trigger; }
  // A callback that completes the stage.
  Action Completion();
  // For a stage that only waits for the camera to move, before the one that lifts what the player may have
  // tapped meanwhile: a tap let go by the stage before, which is not yet due to be refused, is held on until
  // this stage ends, so its second starts again then.
  void CarryPassedTap();

 private:
  bool Is(const std::string& tutId, const std::string& stageName) const;
  // The shown button of its panel that ends it on a tap, if any, also while it rests.
  Ref<Node> OwnButton() const;
  bool EndsOnClick(const TutorialTrigger& trigger) const;
  void RestOwnButtons();

  std::optional<TutorialStageModel> _model;
  Ref<TutorialTrigger> _trigger;
  bool _ended = false;
};

// On a control that a tap reaches at once through the shield of a stage that nothing is drawn on, such as a
// site's coin while the camera moves or a step waits, between two steps, before a step's veil comes up, or
// while a story dialog's clear layer is up: the island stands clear, as far as the player can tell, and
// collecting changes nothing that a step waits for. Under a veil or a speech's shade the tap is held as any
// other. So is one on a control that does something else at other times, such as a task's card, which claims
// only while it shows its Claim, and otherwise opens a popup about the task.
class AnswersThroughClearShields final : public Component {
 public:
  static void Describe(Fields<AnswersThroughClearShields>& fields);

  bool AnswersNow() const { return !While || While->IsActiveInHierarchy(); }

  // When set, it answers only while this is shown.
  Ref<Node> While;
};

// On a shield that comes and goes between a tutorial's steps, such as that of a story dialog, which a stage
// plays: it holds a tap on it for the next stage, as a stage's own shield does.
class TutorialTapHolder final : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
  bool StandsInForWhatIsBeneath() const override { return true; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace KolbrinSdk
