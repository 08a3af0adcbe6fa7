/*
 * Brings a character on, lets it speak and holds the stage's completion back until the bubble and
 * the character have left. Setup leads to PlayAnimation, at once or from the callback of
 * ShowCharacter. HandleStageCompletion starts the hiding, whose callbacks meet in
 * CompleteIfAllHidden, which calls the base class. A skip or a clean-up goes through
 * SendEverythingOff instead.
 */
#include "sdk/progression/tutorials/stages/tutorial_stage_with_character.h"

#include "sdk/progression/tutorials/characters/tutorial_character_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TutorialStageWithCharacter);

void TutorialStageWithCharacter::Describe(Fields<TutorialStageWithCharacter>& fields) {
  using Stage = TutorialStageWithCharacter;
  fields.Base<TutorialStage>()
      .Optional("DialogTemplateName", &Stage::DialogTemplateName)
      .RefersTo("template")
      .Optional("LocalizationKey", &Stage::LocalizationKey)
      .RefersTo("text")
      .Optional("NextButtonDelay", &Stage::NextButtonDelay)
      .Required("CharacterName", &Stage::CharacterName)
      .RefersTo("template")
      .Optional("ShowCharacterAtBeginning", &Stage::ShowCharacterAtBeginning)
      .Optional("AnimationModel", &Stage::AnimationModel)
      .Optional("HideCharacterAtEnd", &Stage::HideCharacterAtEnd)
      .Optional("HideSequential", &Stage::HideSequential);
}

void TutorialStageWithCharacter::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  // A stage set up a second time would otherwise still count as sent off, and PlayAnimation would
  // do nothing.
  _completing = _sentOff = _dialogHidden = _characterHidden = false;
  if (!ShowCharacterAtBeginning) return PlayAnimation();
  TutorialCharacterManager::Instance->ShowCharacter(CharacterName, DialogTemplateName,
                                                    Guard(&TutorialStageWithCharacter::PlayAnimation));
}

void TutorialStageWithCharacter::PlayAnimation() {
  // The callback of ShowCharacter may come after completion or clean-up has begun, and must not
  // start the speech then.
  if (_completing || _sentOff) return;
  TutorialCharacterManager::Instance->PlayAnimation(CharacterName, AnimationModel, DialogTemplateName,
                                                    LocalizationKey, NextButtonDelay);
}

void TutorialStageWithCharacter::HandleStageCompletion() {
  if (_sentOff || std::exchange(_completing, true)) return;
  if (DialogTemplateName.empty()) return HideCharacter();

  TutorialCharacterManager::Instance->HideDialog(DialogTemplateName, Guard([this] {
                                                   _dialogHidden = true;
                                                   if (HideSequential) return HideCharacter();
                                                   CompleteIfAllHidden();
                                                 }));
  // With both leaving at once, the later of the two callbacks completes the stage; in sequence,
  // the bubble's callback calls HideCharacter.
  if (!HideSequential) HideCharacter();
}

void TutorialStageWithCharacter::HideCharacter() {
  if (!HideCharacterAtEnd) return CompleteIfAllHidden();
  TutorialCharacterManager::Instance->HideCharacter(CharacterName, Guard([this] {
                                                      _characterHidden = true;
                                                      CompleteIfAllHidden();
                                                    }));
}

void TutorialStageWithCharacter::CompleteIfAllHidden() {
  // What need not leave counts as gone: with a bubble and HideCharacterAtEnd false, _dialogHidden
  // alone decides.
  const bool dialogGone = DialogTemplateName.empty() || _dialogHidden;
  if (dialogGone && (!HideCharacterAtEnd || _characterHidden)) TutorialStage::HandleStageCompletion();
}

void TutorialStageWithCharacter::HandleTutorialSkipped() {
  SendEverythingOff(Guard([this] { TutorialStage::HandleTutorialSkipped(); }));
}

void TutorialStageWithCharacter::CleanUp() { SendEverythingOff({}); }

void TutorialStageWithCharacter::SendEverythingOff(Action characterHidden) {
  // The first call wins, and the action of a later one is dropped without being run.
  if (std::exchange(_sentOff, true)) return;
  TutorialCharacterManager& manager = *TutorialCharacterManager::Instance;
  if (!DialogTemplateName.empty()) manager.HideDialog(DialogTemplateName, {});
  // Hides the character even when HideCharacterAtEnd is false; a skip waits for this, not for the
  // bubble.
  manager.HideCharacter(CharacterName, std::move(characterHidden));
}

}  // namespace KolbrinSdk
