/*
 * Shows short-lived speech bubbles taken from a pool. The manager has a bubble show itself and
 * lists it; the bubble then grows, waits and shrinks through chained callbacks. The timed and the
 * forced way out both end in HideAtOnce, which hands the bubble back to the manager for pooling.
 */
#include "sdk/core/widgets/info_bubbles.h"

#include "engine/ui/label.h"
#include "sdk/core/pools/object_pool.h"

namespace KolbrinSdk {

REGISTER_TYPE(InfoBubbleDialog);
REGISTER_TYPE(InfoBubbleManager);

void InfoBubbleDialog::Describe(Fields<InfoBubbleDialog>& fields) {
  fields.Optional("Label", &InfoBubbleDialog::Label)
      .Optional("StayDuration", &InfoBubbleDialog::StayDuration)
      .Optional("ScaleDuration", &InfoBubbleDialog::ScaleDuration)
      .Optional("InScaleEase", &InfoBubbleDialog::InScaleEase)
      .Optional("OutScaleEase", &InfoBubbleDialog::OutScaleEase);
}

void InfoBubbleDialog::TriggerNotification(InfoBubbleModel bubbleModel, Vec3 offset,
                                           const std::string& textToShow) {
  _bubbleModel = std::move(bubbleModel);
  GetNode()->SetLocalPosition(offset);
  if (Label) Label->SetText(textToShow);
  ShowNotification();
}

void InfoBubbleDialog::ShowNotification() {
  SetActive(true);
  Animate(GetNode()).Scale(1, ScaleDuration).Eased(InScaleEase).Unscaled().OnComplete([this] {
    // The wait begins once the growth is complete. With a ScaleDuration of 0.2 and a StayDuration
    // of 2, the bubble takes 0.2 + 2 + 0.2 = 2.4 in all.
    After(StayDuration, [this] { HideNotification(); });
  });
}

void InfoBubbleDialog::HideNotification() {
  // Drops a pending timed hide, so that a forced one is not followed by a second.
  StopAnimating();
  Animate(GetNode()).Scale(0, ScaleDuration).Eased(OutScaleEase).Unscaled().OnComplete([this] {
    HideAtOnce();
  });
}

void InfoBubbleDialog::HideAtOnce() {
  StopAnimating();
  // The next growth starts from here, since ShowNotification sets no starting scale of its own.
  GetNode()->SetLocalScale(0);
  InfoBubbleManager::Instance->RemoveFromShowing(this);
}

// What is left over would cut short the next bubble that reuses this one.
void InfoBubbleDialog::StopAnimating() {
  CancelDelayedCalls();
  Tweens::Kill(GetNode());
}

void InfoBubbleManager::Describe(Fields<InfoBubbleManager>& fields) {
  fields.Required("Pool", &InfoBubbleManager::Pool);
}

Ref<Node> InfoBubbleManager::TriggerInfoBubble(const std::string& templateName, const std::string& id,
                                               Ref<Node> parent, const std::string& text, Vec2 offset) {
  // A bubble that is still shrinking remains listed, so its id stays taken until it has gone.
  if (Showing(id)) return nullptr;
  const auto bubble = Pool->GetObjectForType<InfoBubbleDialog>(templateName, std::move(parent));
  if (!bubble) return nullptr;
  bubble->TriggerNotification({id, bubble->GetNode()}, Vec3(offset, 0), text);
  _bubbles.push_back(bubble);
  return bubble->GetNode();
}

void InfoBubbleManager::ForceHideInfoBubble(const std::string& id, bool withAnimation) {
  const Ref<InfoBubbleDialog> bubble = Showing(id);
  if (!bubble) return;
  if (withAnimation) return bubble->HideNotification();
  bubble->HideAtOnce();
}

void InfoBubbleManager::RemoveFromShowing(Ref<InfoBubbleDialog> bubble) {
  Pool->PoolObject(bubble);
  RemoveFirst(_bubbles, bubble);
}

Ref<InfoBubbleDialog> InfoBubbleManager::Showing(const std::string& id) const {
  // Skips empty references before reading their model.
  return FirstWhere(_bubbles, [&](const auto& bubble) { return bubble && bubble->BubbleModel().Id == id; });
}

}  // namespace KolbrinSdk
