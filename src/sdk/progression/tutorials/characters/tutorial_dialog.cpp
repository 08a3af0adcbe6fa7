/*
 * Grows and shrinks a speech bubble and brings in its next button after a delay. Showing sets the
 * text and hides the button, the scaling tween then starts ShowNext, and that arms the button for
 * the current stage. Setup must come first, as it records the tip's scale.
 */
#include "sdk/progression/tutorials/characters/tutorial_dialog.h"

#include "sdk/core/localization/ui_localize.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TutorialDialog);

void TutorialDialog::Describe(Fields<TutorialDialog>& fields) {
  fields.Required("Text", &TutorialDialog::Text)
      .Required("Tip", &TutorialDialog::Tip)
      .Required("NextButton", &TutorialDialog::NextButton)
      .Optional("AnimationTime", &TutorialDialog::AnimationTime)
      .Optional("AnimationEase", &TutorialDialog::AnimationEase);
}

void TutorialDialog::Setup() {
  _intialScale = Tip->LocalScale();
  SetActive(false);
}

void TutorialDialog::ShowDialog(const std::string& localizationKey, float nextDelay) {
  SetActive(true);
  Text->SetKey(localizationKey);
  Text->GetNode()->SetLocalScale(1);
  NextButton->SetActive(false);
  ScaleTo(1, [this, nextDelay] {
    if (nextDelay >= 0) Start(ShowNext(nextDelay));
  });
}

Routine TutorialDialog::ShowNext(float delay) {
  const TutorialsManager& manager = *TutorialsManager::Instance;
  const auto tutorial = manager.GetTutorial(manager.TutorialRunning());
  if (!tutorial) co_return;
  // The stage is noted before the wait, so if another stage starts during the delay, the button
  // still names the earlier one.
  NextButton->TriggerModels = {{.TutorialId = tutorial->TutorialId,
                                .StageName = tutorial->CurrentStage,
                                .TriggerType = TutorialTriggerType::OnClick,
                                .Action = TutorialAction::CompleteStage,
                                .ListenForRetriggers = false}};
  co_await RealSeconds(delay);
  NextButton->SetActive(true);
}

void TutorialDialog::HideDialog(Action callback) {
  ScaleTo(0, [this, callback] {
    SetActive(false);
    Call(callback);
  });
}

void TutorialDialog::ScaleTo(float scale, Action done) {
  // Stops a ShowNext still waiting from an earlier text, which would otherwise bring up the button
  // too soon or on a closing bubble.
  StopAllRoutines();
  _scaling.Kill();
  _scaling =
      Animate(this).Scale(scale, AnimationTime).Eased(AnimationEase).Unscaled().OnComplete(std::move(done));
}

// Multiplies the recorded scale, not the current one, so calling it twice with -1 still leaves the
// tip mirrored.
void TutorialDialog::UpdateTip(float value) { Tip->SetLocalScale(_intialScale * Vec3(value, 1, 1)); }

}  // namespace KolbrinSdk
