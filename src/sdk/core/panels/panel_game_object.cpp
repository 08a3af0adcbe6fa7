/*
 * Binds panels to their data fields and raises the start events when a manager shows or hides
 * them. The start methods return the time that the manager waits before it calls the matching
 * Complete method. The animator variant plays a state first and leaves event and duration to the
 * base.
 */
#include "sdk/core/panels/panel_game_object.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace KolbrinSdk {

REGISTER_TYPE(PanelGameObject);
REGISTER_TYPE(PanelAnimatorGameObject);

void PanelGameObject::Describe(Fields<PanelGameObject>& fields) {
  fields.Optional("MaxWidth", &PanelGameObject::MaxWidth)
      .Optional("MaxHeight", &PanelGameObject::MaxHeight)
      .Optional("BackButtons", &PanelGameObject::BackButtons)
      .Optional("PassesBackKey", &PanelGameObject::PassesBackKey)
      .Optional("OnPanelStartedShowing", &PanelGameObject::OnPanelStartedShowing)
      .Optional("OnPanelFullyShown", &PanelGameObject::OnPanelFullyShown)
      .Optional("OnPanelStartedHiding", &PanelGameObject::OnPanelStartedHiding)
      .Optional("OnPanelFullyHidden", &PanelGameObject::OnPanelFullyHidden)
      .Optional("InDuration", &PanelGameObject::InDuration)
      .Optional("OutDuration", &PanelGameObject::OutDuration)
      .Action("PanelStartedShowing", &PanelGameObject::PanelStartedShowing)
      .Action("PanelFullyShown", &PanelGameObject::PanelFullyShown)
      .Action("PanelStartedHiding", &PanelGameObject::PanelStartedHiding)
      .Action("PanelFullyHidden", &PanelGameObject::PanelFullyHidden);
}

float PanelGameObject::StartShowing() {
  // The event comes before the duration is read, so a listener can still change InDuration for
  // this showing.
  PanelStartedShowing();
  return InDuration;
}

float PanelGameObject::StartHiding() {
  PanelStartedHiding();
  return OutDuration;
}

void PanelAnimatorGameObject::Describe(Fields<PanelAnimatorGameObject>& fields) {
  fields.Base<PanelGameObject>()
      .Optional("InAnimationName", &PanelAnimatorGameObject::InAnimationName)
      .Optional("OutAnimationName", &PanelAnimatorGameObject::OutAnimationName);
}

float PanelAnimatorGameObject::StartShowing() {
  // Without an Animator the event and the duration stay the same, so the manager needs no special
  // case.
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play(InAnimationName);
  return PanelGameObject::StartShowing();
}

float PanelAnimatorGameObject::StartHiding() {
  // The wait comes from OutDuration, not from the state: a shorter value cuts the animation off
  // when the manager deactivates the panel.
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play(OutAnimationName);
  return PanelGameObject::StartHiding();
}

}  // namespace KolbrinSdk
