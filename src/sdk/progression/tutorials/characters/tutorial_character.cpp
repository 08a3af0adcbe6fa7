/*
 * Slides a tutorial character between a hidden and a shown position. Setup places it at the hidden
 * one, inactive; showing activates it before the slide, and hiding deactivates it after. Both
 * share one tween, so the latest request wins.
 */
#include "sdk/progression/tutorials/characters/tutorial_character.h"

namespace KolbrinSdk {

REGISTER_TYPE(SkeletalTutorialCharacter);

void TutorialCharacterAnimationModel::Describe(Fields<TutorialCharacterAnimationModel>& fields) {
  fields.Optional("TransitionAnimation", &TutorialCharacterAnimationModel::TransitionAnimation)
      .Optional("LoopedAnimation", &TutorialCharacterAnimationModel::LoopedAnimation);
}

void TutorialCharacter::Describe(Fields<TutorialCharacter>& fields) {
  fields.Required("ShownAnchorPos", &TutorialCharacter::ShownAnchorPos)
      .Required("HiddenAnchorPos", &TutorialCharacter::HiddenAnchorPos)
      .Optional("ShowAnimationTime", &TutorialCharacter::ShowAnimationTime);
}

void TutorialCharacter::Setup() {
  GetNode()->SetAnchoredPosition(HiddenAnchorPos);
  SetActive(false);
}

void TutorialCharacter::ShowCharacter(Action callback, bool independentTimeScale) {
  SetActive(true);
  SlideTo(ShownAnchorPos, independentTimeScale, std::move(callback));
}

void TutorialCharacter::HideCharacter(Action callback, bool independentTimeScale) {
  // Deactivated before the callback, so a callback that shows the character again is not undone.
  SlideTo(HiddenAnchorPos, independentTimeScale, [this, callback] {
    SetActive(false);
    Call(callback);
  });
}

void TutorialCharacter::SlideTo(Vec2 position, bool independentTimeScale, Action arrived) {
  // Showing it in the middle of a hide also drops the hide's SetActive(false), which would
  // otherwise switch off the character just shown.
  _slide.Kill();
  _slide = Animate(this).AnchoredMove(position, ShowAnimationTime);
  _slide.Unscaled(independentTimeScale).OnComplete(std::move(arrived));
}

}  // namespace KolbrinSdk
