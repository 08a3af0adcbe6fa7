#pragma once

#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {

class ObjectPool;
class TutorialCharacter;
class TutorialDialog;
struct TutorialCharacterAnimationModel;

// Takes the tutorials' characters and speech bubbles from its pool at first use, keeps them and drives them.
// One is found by any part of its name. A callback runs when the movement is over or, after a warning, at
// once when there is nothing to move.
class TutorialCharacterManager final : public Singleton<TutorialCharacterManager> {
 public:
  static void Describe(Fields<TutorialCharacterManager>& fields);

  // Also makes the bubble ready.
  void ShowCharacter(const std::string& characterName, const std::string& dialogPanelName, Action callback);
  void HideCharacter(const std::string& characterName, Action callback);
  // Also shows the bubble, given its name and a text.
  void PlayAnimation(const std::string& characterName, const TutorialCharacterAnimationModel& animationModel,
                     const std::string& dialogPanelName, const std::string& dialogLocalizationKey,
                     float nextDelay);

  void ShowDialog(const std::string& dialogPanelName, const std::string& dialogLocalizationKey,
                  float nextDelay);
  void HideDialog(const std::string& dialogPanelName, Action callback);

  // Both default to its own node.
  Ref<Node> CharacterParent;
  Ref<Node> DialogParent;
  Ref<ObjectPool> Pool;

 private:
  void OnCreate() override;

  std::vector<Ref<TutorialCharacter>> _characters;
  std::vector<Ref<TutorialDialog>> _dialogs;
};

}  // namespace KolbrinSdk
