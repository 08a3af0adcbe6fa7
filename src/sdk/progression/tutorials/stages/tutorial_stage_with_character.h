#pragma once

#include "sdk/progression/tutorials/characters/tutorial_character.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"

namespace KolbrinSdk {

// A stage in which a character of the TutorialCharacterManager speaks. It completes, or skips its tutorial,
// only once what has to leave has left.
class TutorialStageWithCharacter : public TutorialStage {
 public:
  static void Describe(Fields<TutorialStageWithCharacter>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void CleanUp() override;

  // Empty for no speech bubble.
  std::string DialogTemplateName;
  std::string LocalizationKey;
  // Negative for no next button.
  float NextButtonDelay = 0;
  std::string CharacterName;
  bool ShowCharacterAtBeginning = false;
  TutorialCharacterAnimationModel AnimationModel;
  bool HideCharacterAtEnd = false;
  // The bubble goes first and then the character, instead of both at once.
  bool HideSequential = false;

 protected:
  void HandleStageCompletion() override;
  void HandleTutorialSkipped() override;

 private:
  void PlayAnimation();
  void HideCharacter();
  void CompleteIfAllHidden();
  void SendEverythingOff(Action characterHidden);

  bool _completing = false;
  bool _sentOff = false;
  bool _dialogHidden = false;
  bool _characterHidden = false;
};

}  // namespace KolbrinSdk
