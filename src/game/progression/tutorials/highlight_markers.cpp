/*
 * Lets pieces of the interface answer a tutorial stage that wants them lifted. A stage announces
 * its ids by an event; a marker that matches them passes its node to
 * TutorialsEvents::HighlightItem and remembers being lifted, so that a later tap can complete the
 * stage. The runner and site markers also match what their card shows at that moment, while the
 * task marker has an event of its own, with a task and a delay. The back key is polled on update
 * and becomes a click, so it ends in the same handler as a tap.
 */
#include "game/progression/tutorials/highlight_markers.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/expeditions/sites/expedition_runner_grid_item.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/progression/tasks/panel/task_grid_item.h"
#include "game/runners/list/runner_grid_item.h"
#include "game/runs/cards/run_runner_grid_item.h"
#include "game/shell/general_zund_helper.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"

namespace Zund {
namespace {

template <class Card>
std::string RunnerOn(const Card& card) {
  return card.RunnerName();
}

// Being no template, this overload wins for the card that keeps its name in Model, which may be
// null.
std::string RunnerOn(const RunRunnerGridItem& card) { return card.Model ? card.Model->RunnerName : ""; }

}  // namespace

void TutorialHighlightElement::Describe(Fields<TutorialHighlightElement>& fields) {
  fields.Optional("ToHighlight", &TutorialHighlightElement::ToHighlight)
      .Required("TutorialId", &TutorialHighlightElement::TutorialId)
      .Required("StageName", &TutorialHighlightElement::StageName)
      .Optional("TriggerNext", &TutorialHighlightElement::TriggerNext)
      .Optional("TakesBackKeyWhileLifted", &TutorialHighlightElement::TakesBackKeyWhileLifted);
}

void TutorialHighlightElement::OnEnable() {
  if (!ToHighlight) ToHighlight = GetNode();
  ListenWhileEnabled(TutorialsEvents::OnHighlightTutorialShown,
                     &TutorialHighlightElement::HighlightTutorialShown);
  // Paired with the removal in OnDisable, so that a disabled marker is not left among those asked
  // for the back key.
  PanelsManager::AddBackKeyScreen(*this);
}

void TutorialHighlightElement::OnDisable() { PanelsManager::RemoveBackKeyScreen(*this); }

void TutorialHighlightElement::OnUpdate() {
  if (PanelsManager::TakeBackKeyFor(*this)) TakeBackKey();
}

void TutorialHighlightElement::HighlightTutorialShown(const std::string& tutorialId,
                                                      const std::string& stageName) {
  if (!HasToHighlight(tutorialId, stageName)) return;
  _highlighted = true;
  TutorialsEvents::HighlightItem(ToHighlight, false);
}

// Without TriggerNext the click would not complete the stage, so the key is then left alone. A
// node with no Button qualifies as it is; one with a Button must also accept input.
bool TutorialHighlightElement::WantsBackKey() const {
  if (!TakesBackKeyWhileLifted || !TriggerNext || !_highlighted || !GetNode()->IsActiveInHierarchy())
    return false;
  const Ref<Button> button = Get<Button>();
  return !button || button->AcceptsInput();
}

void TutorialHighlightElement::TakeBackKey() {
  PointerEvent event;
  event.Position = event.PressPosition = Vec2(LocalToScreen(*GetNode()));
  event.Hit = GetNode();
  EventSystem::SendClick(GetNode(), event);
}

bool TutorialHighlightElement::HasToHighlight(const std::string& tutorialId,
                                              const std::string& stageName) const {
  return tutorialId == TutorialId && stageName == StageName;
}

void TutorialHighlightElement::OnPointerClick(const PointerEvent&) {
  // The flag is cleared before the stage is told, so a second tap, or one set off by the
  // completion itself, does nothing until the marker is lifted again.
  if (TriggerNext && std::exchange(_highlighted, false))
    TutorialsEvents::CompleteStage(TutorialId, StageName);
}

template <class Card>
void TutorialHighlightRunnerCard<Card>::Describe(Fields<TutorialHighlightRunnerCard>& fields) {
  fields.template Base<TutorialHighlightElement>()
      .Required("RunnerName", &TutorialHighlightRunnerCard::RunnerName)
      .RefersTo("runner")
      .Optional("GridItem", &TutorialHighlightRunnerCard::GridItem);
}

template <class Card>
void TutorialHighlightRunnerCard<Card>::OnCreate() {
  if (!GridItem) GridItem = GetNode()->template GetInParents<Card>();
}

template <class Card>
bool TutorialHighlightRunnerCard<Card>::HasToHighlight(const std::string& tutorialId,
                                                       const std::string& stageName) const {
  // The name is read at each announcement, so a card given another runner since its creation
  // matches by the new one. GridItem is used unchecked: the data or OnCreate must have set it.
  return RunnerOn(*GridItem) == RunnerName && TutorialHighlightElement::HasToHighlight(tutorialId, stageName);
}

// A card already selected is not lifted, and its stage completes by itself. The other cases go to
// the base, which checks the match again.
void TutorialHighlightRunRunner::HighlightTutorialShown(const std::string& tutorialId,
                                                        const std::string& stageName) {
  if (!TriggerNext || !HasToHighlight(tutorialId, stageName) || !GridItem->IsSelected())
    return TutorialHighlightRunnerCard::HighlightTutorialShown(tutorialId, stageName);
  // The ids are copied because the references may be gone a frame later. The wait keeps the
  // completion out of the stage's own announcement.
  GeneralZundHelper::DelayedCallInFrames(
      *this, [tutorialId, stageName] { TutorialsEvents::CompleteStage(tutorialId, stageName); }, 1);
}

void TutorialHighlightSite::Describe(Fields<TutorialHighlightSite>& fields) {
  fields.Base<TutorialHighlightElement>()
      .Required("SiteName", &TutorialHighlightSite::SiteName)
      .Required("SiteGridItem", &TutorialHighlightSite::SiteGridItem);
}

bool TutorialHighlightSite::HasToHighlight(const std::string& tutorialId,
                                           const std::string& stageName) const {
  return SiteGridItem->SiteName() == SiteName &&
         TutorialHighlightElement::HasToHighlight(tutorialId, stageName);
}

void TutorialHighlightItemDelayed::PutForward() {
  // The qualified name reaches the base version; a plain PutForward would come back here and be
  // put off again each frame.
  GeneralZundHelper::DelayedCallInFrames(*this, [this] { TutorialHighlightItem::PutForward(); }, 1);
}

void TutorialHighlightTask::Describe(Fields<TutorialHighlightTask>& fields) {
  fields.Optional("GridItem", &TutorialHighlightTask::GridItem);
}

void TutorialHighlightTask::OnCreate() {
  if (!GridItem) GridItem = GetNode()->GetInParents<TaskGridItem>();
}

void TutorialHighlightTask::OnEnable() {
  ListenWhileEnabled(OnHighlightTutorialShown, &TutorialHighlightTask::Answer);
}

void TutorialHighlightTask::Answer(const std::string& tutorialId, const std::string& stageName, int taskId,
                                   float completeDelay) {
  if (!GridItem || !GridItem->Content->IsActiveInHierarchy() || GridItem->TaskId() != taskId) return;
  // This marker has no ids in its data, so the stage's are kept for the tap that comes later.
  _tutorialId = tutorialId;
  _stageName = stageName;
  _completeDelay = completeDelay;
  _highlighted = true;
  TutorialsEvents::HighlightItem(GetNode(), false);
}

void TutorialHighlightTask::HandleClick() {
  if (!_highlighted) return;
  // A delay of 0 or less completes the stage within the tap; 0.5 completes it half a second later.
  if (_completeDelay <= 0) return CompleteStage();
  After(_completeDelay, [this] { CompleteStage(); });
}

void TutorialHighlightTask::CompleteStage() {
  _highlighted = false;
  TutorialsEvents::CompleteStage(_tutorialId, _stageName);
}

void TutorialHighlightTaskNext::Describe(Fields<TutorialHighlightTaskNext>& fields) {
  fields.Required("HighlightTask", &TutorialHighlightTaskNext::HighlightTask);
}

// The runner card's template is registered only through its concrete classes. Its member bodies
// are in this file, so a new kind of card must be instantiated here to link.
REGISTER_TYPE(TutorialHighlightElement);
REGISTER_TYPE(TutorialHighlightExpeditionRunner);
REGISTER_TYPE(TutorialHighlightRunner);
REGISTER_TYPE(TutorialHighlightRunRunner);
REGISTER_TYPE(TutorialHighlightSite);
REGISTER_TYPE(TutorialHighlightItemDelayed);
REGISTER_TYPE(TutorialHighlightTask);
REGISTER_TYPE(TutorialHighlightTaskNext);

}  // namespace Zund
