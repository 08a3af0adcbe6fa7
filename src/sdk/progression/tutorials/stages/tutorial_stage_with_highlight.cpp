#include "sdk/progression/tutorials/stages/tutorial_stage_with_highlight.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "sdk/progression/tutorials/tutorials_events.h"

namespace KolbrinSdk {
namespace {

// Anchors that stretch would otherwise give it a share of the new parent's size.
void MoveUnder(Node& item, const Ref<Node>& parent) {
  const Vec2 size = item.Size();
  item.SetParent(parent, Keep::WorldPlacement);
  item.SetSize(size);
}

Vec2 ScreenPointOf(const Node& item, const Node& veil) {
  const Ref<Camera> camera = Canvas::RootOf(veil)->GetCamera();
  return Vec2(camera ? camera->WorldToScreen(item.Position()) : item.Position());
}

}  // namespace

REGISTER_TYPE(TutorialStageWithHighlight);
REGISTER_TYPE(TutorialHighlightItem);

void TutorialStageWithHighlight::Describe(Fields<TutorialStageWithHighlight>& fields) {
  fields.Base<TutorialStage>()
      .Required("Parent", &TutorialStageWithHighlight::Parent)
      .Optional("HighlightDelay", &TutorialStageWithHighlight::HighlightDelay);
}

void TutorialStageWithHighlight::OnEnable() {
  TutorialStage::OnEnable();
  ListenWhileEnabled(TutorialsEvents::OnHighlightItem, [this](const Ref<Node>& item, bool translatePos) {
    if (_takesItems) HighlightItem(item, translatePos);
  });
  if (std::exchange(_highlightsOnEnable, false)) StartHighlight();
}

void TutorialStageWithHighlight::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  Parent->SetEnabled(false);
  _takesItems = true;
  // A routine can only start once the panel is active.
  _highlightsOnEnable = !IsActiveAndEnabled();
  if (IsActiveAndEnabled()) StartHighlight();
}

void TutorialStageWithHighlight::StartHighlight() {
  _veilIsUp = false;
  _earlyTap = TakePassedTap();
  _highlight = Start(HighlightAndPassOnTap());
}

void TutorialStageWithHighlight::CancelHighlight() {
  _highlightsOnEnable = _takesItems = false;
  _earlyTap.reset();
  _highlight.Stop();
}

Routine TutorialStageWithHighlight::HighlightAndPassOnTap() {
  co_await Highlight();
  _veilIsUp = true;
  // Some objects put themselves forward a frame late.
  for (int frame = 0; frame < 2; ++frame) co_await NextFrame();
  PassOnEarlyTap();
}

void TutorialStageWithHighlight::OnPointerClick(const PointerEvent& event) {
  if (!_takesItems) return TutorialStage::OnPointerClick(event);
  if (!_veilIsUp) {
    if (!AnswerThroughClearShield(event)) _earlyTap = Meant(event);
    return;
  }
  // The finger came down on the shield before what it lifts came up under it.
  const HeldTap tap = Meant(event);
  if (!tap.MeantFor || !tap.MeantFor->IsInside(Parent->GetNode())) return;
  PointerEvent reached = event;
  reached.Hit = tap.MeantFor;
  EventSystem::SendClick(tap.MeantFor, reached);
}

// Only to a lifted object: a tap that missed them all does nothing, as it would have with the veil up, and
// what it was meant for shows so. A tap meant for a control reaches it wherever the camera has taken it since
// the finger came down; one meant for nothing beneath, such as one that closed a speech, counts where it
// landed.
void TutorialStageWithHighlight::PassOnEarlyTap() {
  const std::optional<HeldTap> tap = std::exchange(_earlyTap, std::nullopt);
  if (!tap || !_takesItems) return;
  PointerEvent event = tap->Tap;
  Ref<Node> target = tap->MeantFor;
  if (target && target->IsActiveInHierarchy()) {
    event.Hit = target;
    event.Position = Vec2(LocalToScreen(*target));
  } else if (!target) {
    event.Hit = EventSystem::TopHit(event.Position);
    target = EventSystem::ClickTarget(event.Hit);
  }
  if (target && target != GetNode() && target->IsActiveInHierarchy() && target->IsInside(Parent->GetNode()))
    return EventSystem::SendClick(target, event);
  Refuse(*tap);
}

Routine TutorialStageWithHighlight::ShowVeilAfterDelay() {
  co_await RealSeconds(HighlightDelay);
  Parent->SetEnabled(true);
}

Routine TutorialStageWithHighlight::Highlight() {
  co_await ShowVeilAfterDelay();
  TutorialsEvents::HighlightTutorialShown(TutorialId, StageName());
}

void TutorialStageWithHighlight::HighlightItem(Ref<Node> item, bool translatePos) {
  _highlightedItems.push_back(
      {item, item->Parent(), item->SiblingIndex(), item->LocalPosition(), item->LocalScale()});
  const Ref<Node> veil = Parent->GetNode();
  const Vec2 screenPoint = ScreenPointOf(*item, *veil);
  MoveUnder(*item, veil);
  if (translatePos) item->SetLocalPosition(Vec3(ScreenToLocal(*veil, screenPoint).value_or(Vec2(0)), 0));
}

std::vector<Ref<Node>> TutorialStageWithHighlight::LiftedItems() const {
  std::vector<Ref<Node>> items;
  for (const HighlightedItem& lifted : _highlightedItems) {
    if (lifted.Item) items.push_back(lifted.Item);
  }
  return items;
}

void TutorialStageWithHighlight::HandleStageCompletion() {
  TutorialStage::HandleStageCompletion();
  CleanUp();
}

void TutorialStageWithHighlight::CleanUp() {
  CancelHighlight();
  PutItemsBack();
  Parent->SetEnabled(false);
}

// Last lifted first, so that each finds its siblings as it left them.
void TutorialStageWithHighlight::PutItemsBack() {
  while (!_highlightedItems.empty()) {
    const HighlightedItem lifted = std::move(_highlightedItems.back());
    _highlightedItems.pop_back();
    // Its owner may have destroyed it, or taken it back, meanwhile.
    if (!lifted.Item || lifted.Item->Parent() != Parent->GetNode()) continue;
    if (!lifted.Parent) {
      lifted.Item->Destroy();
      continue;
    }
    MoveUnder(*lifted.Item, lifted.Parent);
    lifted.Item->SetLocalScale(lifted.Scale);
    lifted.Item->SetSiblingIndex(lifted.SiblingIndex);
    // Not by its place on screen: its parent may have moved, or gone back to a pool, meanwhile.
    lifted.Item->SetLocalPosition(lifted.LocalPosition);
  }
}

void TutorialHighlightItem::Describe(Fields<TutorialHighlightItem>& fields) {
  fields.Required("TutorialId", &TutorialHighlightItem::TutorialId)
      .Required("StageName", &TutorialHighlightItem::StageName)
      .Optional("TranslatePosition", &TutorialHighlightItem::TranslatePosition);
}

void TutorialHighlightItem::OnEnable() {
  ListenWhileEnabled(TutorialsEvents::OnHighlightTutorialShown,
                     [this](const std::string& tutorialId, const std::string& stageName) {
                       if (tutorialId == TutorialId && stageName == StageName) PutForward();
                     });
}

void TutorialHighlightItem::PutForward() { TutorialsEvents::HighlightItem(GetNode(), TranslatePosition); }

}  // namespace KolbrinSdk
