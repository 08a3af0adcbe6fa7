#pragma once

#include "engine/ui/pointer.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"

namespace Engine {
class Image;
}

namespace KolbrinSdk {

// A lifted object, with what it takes to put it back.
struct HighlightedItem {
  Ref<Node> Item;
  Ref<Node> Parent;
  int SiblingIndex = 0;
  Vec3 LocalPosition{0};
  Vec3 Scale{1};
};

// A stage that dims the screen and lifts the objects that are marked for it above the veil, until it is
// completed.
class TutorialStageWithHighlight : public TutorialStage {
 public:
  static void Describe(Fields<TutorialStageWithHighlight>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void CleanUp() override;
  // A tap on the stage's shield before the veil is up was meant for what the stage is about to point at:
  // it is kept, and given to whatever has been lifted under it once the veil is up, unless it reaches a
  // control that answers through a clear shield at once, as a site's coin does. So is one passed on from
  // the stage before. One that lands on nothing lifted is refused. Once the stage has ended, while its panel
  // is still up, a tap is passed on in turn.
  void OnPointerClick(const PointerEvent& event) override;

  // The veil, under which the lifted objects hang. Only the image is switched, not its node.
  Ref<Image> Parent;
  // In real time.
  float HighlightDelay = 0;

 protected:
  void OnEnable() override;
  void HandleStageCompletion() override;

  // Waits, shows the veil and asks for the objects to lift.
  virtual Routine Highlight();
  // With `translatePos` the object is placed by where the camera sees it, for one from outside this canvas.
  virtual void HighlightItem(Ref<Node> item, bool translatePos);

  Routine ShowVeilAfterDelay();
  void CancelHighlight();
  // What hangs under the veil now, in the order of lifting.
  std::vector<Ref<Node>> LiftedItems() const;

 private:
  void StartHighlight();
  Routine HighlightAndPassOnTap();
  void PassOnEarlyTap();
  void PutItemsBack();

  // In the order of lifting.
  std::vector<HighlightedItem> _highlightedItems;
  RoutineHandle _highlight;
  bool _highlightsOnEnable = false;
  bool _veilIsUp = false;
  std::optional<HeldTap> _earlyTap;
  // From Setup to the stage's end. Its panel may stay up for longer.
  bool _takesItems = false;
};

// Puts its own node forward when the stage that it names asks.
class TutorialHighlightItem : public Component {
 public:
  static void Describe(Fields<TutorialHighlightItem>& fields);

  std::string TutorialId;
  std::string StageName;
  bool TranslatePosition = false;

 protected:
  void OnEnable() override;
  virtual void PutForward();
};

}  // namespace KolbrinSdk
