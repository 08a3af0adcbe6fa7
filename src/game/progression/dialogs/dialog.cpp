/*
 * Shows a line of speech in a sliding box and hands the player's answer back through one of two
 * stored actions. Setup stores the pair and ShowDialog fills the box, so a caller needs both for a
 * line. Once the box has arrived, a routine waits and then brings up the buttons. One tween moves
 * the box, and Kill stops it together with that routine before another slide begins.
 */
#include "game/progression/dialogs/dialog.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/localization/ui_localize.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/progression/tutorials/stages/tutorial_stage_with_highlight.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(Dialog);

void Dialog::Describe(Fields<Dialog>& fields) {
  fields.Required("Text", &Dialog::Text)
      .Required("Character", &Dialog::Character)
      .Required("CharacterContainer", &Dialog::CharacterContainer)
      .Optional("AnimationTime", &Dialog::AnimationTime)
      .Optional("AnimationEase", &Dialog::AnimationEase)
      .Required("Continue", &Dialog::Continue)
      .Required("Skip", &Dialog::Skip)
      .Required("Pointer", &Dialog::Pointer)
      .Required("RT", &Dialog::RT)
      .Required("Content", &Dialog::Content)
      .Required("OffscreenPos", &Dialog::OffscreenPos)
      .Required("ScreenPos", &Dialog::ScreenPos)
      .Optional("LeftPosCharacterContainer", &Dialog::LeftPosCharacterContainer)
      .Optional("RightPosCharacterContainer", &Dialog::RightPosCharacterContainer)
      .Optional("LeftPosSkip", &Dialog::LeftPosSkip)
      .Optional("RightPosSkip", &Dialog::RightPosSkip)
      .Action("DoContinue", &Dialog::DoContinue)
      .Action("SkipAll", &Dialog::SkipAll);
}

void Dialog::OnEnable() { PanelsManager::AddBackKeyScreen(*this); }

void Dialog::OnDisable() { PanelsManager::RemoveBackKeyScreen(*this); }

void Dialog::OnUpdate() {
  if (PanelsManager::TakeBackKeyFor(*this)) TakeBackKey();
}

// The second condition matters after a press: Press empties the actions but leaves the buttons up,
// and the back key must not be taken again before the next line.
bool Dialog::WantsBackKey() const { return Continue->IsActiveInHierarchy() && _continueAction != nullptr; }

void Dialog::Setup(Action continueAction, Action skipAction) {
  _continueAction = std::move(continueAction);
  _skipAction = std::move(skipAction);
}

void Dialog::ShowDialog(const std::string& character, const std::string& localizationKey, DialogSide side,
                        float continueDelay, Action callback) {
  AudioManager::Play("tutorial_bubble_appears");
  Pointer->SetLocalScale({static_cast<float>(side), 1, 1});
  SetActive(true);
  ShowButtons(false);
  Text->SetKey(localizationKey);
  Text->GetNode()->SetLocalScale(1);
  Character->SetText(Localization::Get(character));
  RT->SetSizeDelta(Vec2(0));
  RT->SetAnchoredPosition(Vec2(0));
  const bool isLeft = side == DialogSide::Left;
  CharacterContainer->SetAnchoredPosition(isLeft ? LeftPosCharacterContainer : RightPosCharacterContainer);
  Skip->SetAnchoredPosition(isLeft ? RightPosSkip : LeftPosSkip);

  // The delay counts from the arrival, and the callback does not wait for the buttons.
  const Action arrived = [this, continueDelay, callback] {
    if (continueDelay >= 0) Start(ShowContinue(continueDelay));
    Call(callback);
  };
  // Ends the former line's wait, which could otherwise bring up the buttons too early, and a slide
  // out, which would deactivate the box on arrival.
  Kill();
  // The first line finds false here and slides in; a second finds true and counts as arrived at
  // once.
  if (std::exchange(_inScreen, true)) return arrived();
  SlideTo(ScreenPos, arrived);
}

Routine Dialog::ShowContinue(float delay) {
  co_await RealSeconds(delay);
  ShowButtons(true);
}

void Dialog::ShowButtons(bool shown) {
  Skip->SetActive(shown);
  Continue->SetActive(shown);
}

void Dialog::HideDialog(Action callback) {
  Kill();
  // A press during the slide out finds nothing to run.
  Setup({}, {});
  _inScreen = false;
  SlideTo(OffscreenPos, [this, callback] {
    SetActive(false);
    Call(callback);
  });
}

void Dialog::SlideTo(Vec2 position, Action arrived) {
  _tweener = Animate(Content).AnchoredMove(position, AnimationTime);
  _tweener.Eased(AnimationEase).Unscaled().OnComplete(std::move(arrived));
}

void Dialog::Kill() {
  _tweener.Kill();
  StopAllRoutines();
}

void Dialog::Dismiss() {
  Kill();
  Setup({}, {});
  _inScreen = false;
  Content->SetAnchoredPosition(OffscreenPos);
}

// A tap anywhere goes on, also one on its way to what the tutorial's next step points at: that step gets it
// too.
void Dialog::DoContinue() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsOver()) {
      TutorialStage::PassOnToTheNextStage({.TouchId = touch.Id, .Position = touch.Position});
    }
  }
  Press(_continueAction);
}

void Dialog::SkipAll() { Press(_skipAction); }

// Takes a copy, because Setup clears the member it was called with. Clearing comes before the
// call, since the action may show the next line and so store new actions, which a later Setup
// would wipe.
void Dialog::Press(Action action) {
  Setup({}, {});
  Call(action);
}

}  // namespace Zund
