#pragma once

#include "game/game.h"
#include "sdk/progression/tutorials/stages/tutorial_stage_with_highlight.h"

namespace Engine {
class Animator;
}

// The stages that point at something. A Box, an Arrow or a Hand may be left unset. A Box, the note, keeps
// off what its stage lifts and where its hand points: where its template would put it over them, it moves to
// just above them or, for something in the upper half of the screen, just below, wherever it fits.
namespace Zund {

// Where a stage's note was put: where its template puts it, and the frame in which the stage first placed it.
struct NotePlace {
  std::optional<Vec2> Home;
  int64_t PlacedOn = -1;
};

// A side from which a hand may point: where its fingertip lands, from the middle of what it points at, and
// its scale, whose signs turn it across or upside down.
struct HandSide {
  static void Describe(Fields<HandSide>& fields);

  Vec2 Offset{0};
  Vec2 Scale{1};
};

// Points a hand at the object that it lifts.
class HighlightStageWithHand : public TutorialStageWithHighlight {
 public:
  static void Describe(Fields<HighlightStageWithHand>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void CleanUp() override;

  // Pops in from the scale that its template gives it.
  Ref<Node> Box;
  Ref<Node> Arrow;
  // Its parent must cover the same rect as the veil.
  Ref<Node> Hand;
  // From the middle of the lifted object.
  Vec2 Offset{0};
  // In place of the Offset and the hand's own scale, for an object that may come to stand anywhere, such as
  // one that floats over the island: the first side from which the hand's picture, over the whole of its tap,
  // lies within the screen between the island's bars and off all that is drawn around it, the words and
  // pictures of the sites' overlays and of the bars; with none, the side that covers least of them.
  std::vector<HandSide> Sides;
  // Its completion marks the device as having seen the opening comic.
  bool IsFirstSave = false;
  // Tails of the paths of what the step is about in the panels that it is shown over, beside what it lifts,
  // such as the figures that a level-up raises or the runner whom it trains: the note keeps off each of them,
  // where it has room, also between them and what the stage lifts.
  std::vector<std::string> NoteKeepsOff;

  // What NoteKeepsOff names, as the panels show it now.
  std::vector<Ref<Node>> NoteSubjects() const;

 protected:
  void HighlightItem(Ref<Node> item, bool translatePos) override;
  void HandleStageCompletion() override;
  virtual void HandleHand(Ref<Node> item);
  // Puts the note off what the stage lifts and off that hand, at its fingertip and over its gesture.
  void KeepNoteClearOf(const Ref<Node>& hand);

 private:
  void PointFromClearestSide(Vec2 middle);

  NotePlace _note;
};

// Points only at the lifted objects that carry a TutorialHighlightItemDelayed.
class HighlightStageWithHandDelayed final : public HighlightStageWithHand {
 private:
  void HandleHand(Ref<Node> item) override;
};

// Points at the button that opens a panel of the main manager, unless that panel is open already. Its note,
// hand and arrow go as that panel starts to show, so none lies over the panel while it fills in.
class HighlightPanelButtonStage final : public HighlightStageWithHand {
 public:
  static void Describe(Fields<HighlightPanelButtonStage>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void StageShown() override;

  std::string PanelName = "SitePopupDialog";

 protected:
  void OnEnable() override;

 private:
  bool _completedAtSetup = false;
};

// Points at the card of a task.
class HighlightTaskStage final : public HighlightStageWithHand {
 public:
  static void Describe(Fields<HighlightTaskStage>& fields);

  int TaskId = 0;
  // Game time from the tap on the card to the stage's completion.
  float CompleteDelay = 0;

 private:
  void OnEnable() override;
  void StageShown() override;
  Routine Highlight() override;
  void HighlightItem(Ref<Node> item, bool translatePos) override;
  void HandleHand(Ref<Node> item) override;
  void HideHints();
  bool IsCollected() const;

  // The card was claimed while the stage was on, so it may still be on the strip.
  bool _claimed = false;
};

// Lasts until a site has reached a level. When the player hesitates, it hints at collecting or, once the
// points cover a level, at buying it.
class LevelUpSiteStage final : public HighlightStageWithHand {
 public:
  static void Describe(Fields<LevelUpSiteStage>& fields);

  void StageShown() override;

  std::string Site;
  int TargetLevel = 0;
  Ref<Node> LevelUpHand;
  Ref<Node> CollectHand;

 private:
  void OnEnable() override;
  Routine Highlight() override;
  void RestartHint();
  Routine Hint();
  void LeveledUp(const std::string& siteName);
  void Collected();
  bool HasReachedTarget() const;

  RoutineHandle _hint;
};

// Shows a drag to the right, over and over, in real time. The hand stays where its parent puts it.
class SwitchRunnerStage final : public HighlightStageWithHand {
 public:
  static void Describe(Fields<SwitchRunnerStage>& fields);

  void StageShown() override;

  float TapDuration = 0;
  float HoldDuration = 0;
  float RestDuration = 0;
  Ref<Animator> HandSkeleton;

 private:
  void HandleHand(Ref<Node>) override {}
  Routine RepeatDrag();
};

// Lifts an object beside a note, with no hand.
class HighlightAutomationStage final : public TutorialStageWithHighlight {
 public:
  static void Describe(Fields<HighlightAutomationStage>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;

  Ref<Node> Box;
  Ref<Node> Arrow;

 private:
  void HighlightItem(Ref<Node> item, bool translatePos) override;

  NotePlace _note;
};

// Two notes about the task panel. A trigger completes it.
class HighlightInfoTaskStage final : public TutorialStage {
 public:
  static void Describe(Fields<HighlightInfoTaskStage>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void StageShown() override;

  Ref<Node> Box1;
  Ref<Node> Box2;
  Ref<Node> Arrow1;
  Ref<Node> Arrow2;

 private:
  NotePlace _cardNote;
  NotePlace _note;
};

}  // namespace Zund
