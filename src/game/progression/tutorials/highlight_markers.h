#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/progression/tutorials/stages/tutorial_stage_with_highlight.h"

// The components that put pieces of the interface forward when a highlight stage asks. One that takes taps
// hides them from the buttons above it, so it belongs on a button's own node.
namespace Zund {

class ExpeditionRunnerGridItem;
class ExpeditionSiteGridItem;
class RunnerGridItem;
class RunRunnerGridItem;
class TaskGridItem;

class TutorialHighlightElement : public Component, public ClickHandler, public BackKeyTaker {
 public:
  static void Describe(Fields<TutorialHighlightElement>& fields);

  void OnPointerClick(const PointerEvent& event) override;
  bool WantsBackKey() const override;
  // As a tap on it would, once.
  void TakeBackKey() override;

  // By default its own node.
  Ref<Node> ToHighlight;
  std::string TutorialId;
  std::string StageName;
  // A tap on it, while it is lifted, completes the stage.
  bool TriggerNext = false;
  // For the close button of a panel: while it is lifted, the back key taps it, as it would close the panel
  // with no stage up. Otherwise a stage's veil keeps the key from the panel.
  bool TakesBackKeyWhileLifted = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  virtual void HighlightTutorialShown(const std::string& tutorialId, const std::string& stageName);
  virtual bool HasToHighlight(const std::string& tutorialId, const std::string& stageName) const;

 private:
  bool _highlighted = false;
};

// For the template of a card that every runner has: only the named runner's is lifted.
template <class Card>
class TutorialHighlightRunnerCard : public TutorialHighlightElement {
 public:
  static void Describe(Fields<TutorialHighlightRunnerCard>& fields);

  std::string RunnerName;
  // By default the card that it is on.
  Ref<Card> GridItem;

 protected:
  bool HasToHighlight(const std::string& tutorialId, const std::string& stageName) const override;

 private:
  void OnCreate() override;
};

class TutorialHighlightExpeditionRunner final : public TutorialHighlightRunnerCard<ExpeditionRunnerGridItem> {
};
class TutorialHighlightRunner final : public TutorialHighlightRunnerCard<RunnerGridItem> {};
// A runner who is in the team already, as one picked before the game was closed during the race, has nothing
// left to be tapped for: the step that asks for her goes on.
class TutorialHighlightRunRunner final : public TutorialHighlightRunnerCard<RunRunnerGridItem> {
 private:
  void HighlightTutorialShown(const std::string& tutorialId, const std::string& stageName) override;
};

// The same for the overlays of the sites.
class TutorialHighlightSite final : public TutorialHighlightElement {
 public:
  static void Describe(Fields<TutorialHighlightSite>& fields);

  std::string SiteName;
  Ref<ExpeditionSiteGridItem> SiteGridItem;

 private:
  bool HasToHighlight(const std::string& tutorialId, const std::string& stageName) const override;
};

// Answers a frame later, when its layout has settled.
class TutorialHighlightItemDelayed final : public TutorialHighlightItem {
 private:
  void PutForward() override;
};

// A task card's answer to a HighlightTaskStage.
class TutorialHighlightTask final : public Component {
 public:
  static void Describe(Fields<TutorialHighlightTask>& fields);

  // The tutorial, the stage, the task, and the seconds from a tap to the stage's completion.
  static inline Event<std::string, std::string, int, float> OnHighlightTutorialShown;

  // Does nothing unless it is lifted.
  void HandleClick();
  void CompleteStage();

  // By default the card that it is on.
  Ref<TaskGridItem> GridItem;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Answer(const std::string& tutorialId, const std::string& stageName, int taskId, float completeDelay);

  std::string _tutorialId;
  std::string _stageName;
  float _completeDelay = 0;
  bool _highlighted = false;
};

// On a button of the task's card.
class TutorialHighlightTaskNext final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<TutorialHighlightTaskNext>& fields);

  void OnPointerClick(const PointerEvent&) override { HighlightTask->HandleClick(); }

  Ref<TutorialHighlightTask> HighlightTask;
};

}  // namespace Zund
