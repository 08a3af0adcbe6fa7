/*
 * Directs tutorial characters and their speech bubbles by name. Showing something looks through
 * what was already taken and turns to the pool only if that fails, while hiding and animating a
 * character use only what was taken. The two lists keep what they take, so later calls reach the
 * same objects. Where a character or bubble is missing, the call logs a warning and the tutorial
 * goes on.
 */
#include "sdk/progression/tutorials/characters/tutorial_character_manager.h"

#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/progression/tutorials/characters/tutorial_character.h"
#include "sdk/progression/tutorials/characters/tutorial_dialog.h"
#include "sdk/progression/tutorials/tutorials_events.h"

namespace KolbrinSdk {
namespace {

// The first one taken that contains the name wins: with "GuideSmall" taken before "Guide", asking
// for "Guide" gives "GuideSmall".
template <class T>
Ref<T> Find(const std::vector<Ref<T>>& taken, const std::string& name) {
  return FirstWhere(taken,
                    [&](const Ref<T>& one) { return one->NodeName().find(name) != std::string::npos; });
}

template <class T>
Ref<T> FindOrTake(std::vector<Ref<T>>& taken, const std::string& name, ObjectPool& pool,
                  const Ref<Node>& parent) {
  if (const Ref<T> found = Find(taken, name)) return found;
  const Ref<T> fresh = pool.GetObjectForType<T>(name, parent);
  if (!fresh) return nullptr;
  // Setup runs once, when the object is taken, so a later find does not hide what is on screen. A
  // failed take is not stored, and the next call asks the pool again.
  fresh->Setup();
  taken.push_back(fresh);
  return fresh;
}

}  // namespace

REGISTER_TYPE(TutorialCharacterManager);

void TutorialCharacterManager::Describe(Fields<TutorialCharacterManager>& fields) {
  fields.Optional("CharacterParent", &TutorialCharacterManager::CharacterParent)
      .Optional("DialogParent", &TutorialCharacterManager::DialogParent)
      .Required("Pool", &TutorialCharacterManager::Pool);
}

void TutorialCharacterManager::OnCreate() {
  Singleton::OnCreate();
  if (!CharacterParent) CharacterParent = GetNode();
  if (!DialogParent) DialogParent = GetNode();
}

void TutorialCharacterManager::ShowCharacter(const std::string& characterName,
                                             const std::string& dialogPanelName, Action callback) {
  // Only readies the bubble, which stays hidden until ShowDialog. If the pool has none, the
  // character still comes.
  if (!dialogPanelName.empty()) FindOrTake(_dialogs, dialogPanelName, *Pool, DialogParent);
  // The true makes the slide independent of the time scale, so it also runs while the game is
  // paused.
  if (const auto character = FindOrTake(_characters, characterName, *Pool, CharacterParent))
    return character->ShowCharacter(std::move(callback), true);
  LogHelper::LogWarning("Character pooled is null");
  // The callback is moved from only on the path that returns above, so it is still whole here.
  Call(callback);
}

void TutorialCharacterManager::HideCharacter(const std::string& characterName, Action callback) {
  if (const auto character = Find(_characters, characterName))
    return character->HideCharacter(std::move(callback), true);
  LogHelper::LogWarning("Character doesn't exists");
  Call(callback);
}

void TutorialCharacterManager::PlayAnimation(const std::string& characterName,
                                             const TutorialCharacterAnimationModel& animationModel,
                                             const std::string& dialogPanelName,
                                             const std::string& dialogLocalizationKey, float nextDelay) {
  // The character must have been shown before, but the bubble below appears even without it.
  if (const auto character = Find(_characters, characterName)) {
    character->PlayAnimation(animationModel);
  } else {
    LogHelper::LogWarning(fmt::format("Character {} doesn't exists", characterName));
  }
  if (!dialogPanelName.empty() && !dialogLocalizationKey.empty())
    ShowDialog(dialogPanelName, dialogLocalizationKey, nextDelay);
}

void TutorialCharacterManager::ShowDialog(const std::string& dialogPanelName,
                                          const std::string& dialogLocalizationKey, float nextDelay) {
  const auto dialog = FindOrTake(_dialogs, dialogPanelName, *Pool, DialogParent);
  if (!dialog) return LogHelper::LogWarning(fmt::format("Dialog {} doesn't exists", dialogPanelName));
  dialog->ShowDialog(dialogLocalizationKey, nextDelay);
  // Raised once the bubble is active and has its text, so listeners can use it at once.
  TutorialsEvents::DialogShown(dialog);
}

void TutorialCharacterManager::HideDialog(const std::string& dialogPanelName, Action callback) {
  if (const auto dialog = Find(_dialogs, dialogPanelName)) return dialog->HideDialog(std::move(callback));
  LogHelper::LogWarning(fmt::format("Dialog {} doesn't exists", dialogPanelName));
  Call(callback);
}

}  // namespace KolbrinSdk
