/*
 * Locks pieces of interface by key while the tutorials that list them are unfinished, and tells
 * listeners of every change through OnUIEnabled. StartLoading collects the keys and announces them
 * as locked; later changes go through UIEnabled. It asks TutorialsManager which tutorials are
 * completed, so that manager must exist and have loaded its progress first.
 */
#include "sdk/progression/tutorials/ui_totorial_loader.h"

#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(UITotorialLoader);

void UIDisabledPerTutorial::Describe(Fields<UIDisabledPerTutorial>& fields) {
  fields.Required("TutorialId", &UIDisabledPerTutorial::TutorialId)
      .Required("KeysToDisable", &UIDisabledPerTutorial::KeysToDisable);
}

void UITotorialLoader::Describe(Fields<UITotorialLoader>& fields) {
  fields.Base<ILoadable>().Optional("DisabledByTutorials", &UITotorialLoader::DisabledByTutorials);
}

void UITotorialLoader::OnEnable() {
  ILoadable::OnEnable();
  ListenWhileEnabled(TutorialsEvents::OnTutorialCompleted, &UITotorialLoader::UnlockIfSkipped);
}

void UITotorialLoader::StartLoading() {
  for (const std::string& key : KeysOfUnfinishedTutorials()) {
    if (!Contains(UIDisabledKeys, key)) UIDisabledKeys.push_back(key);
  }
  // Goes through a copy, because a listener may call UIEnabled, which changes UIDisabledKeys
  // during the loop.
  for (const std::string& key : std::vector(UIDisabledKeys)) OnUIEnabled.Raise(key, false);
  FinishedLoading(true);
}

std::vector<std::string> UITotorialLoader::KeysOfUnfinishedTutorials() const {
  std::vector<std::string> keys;
  for (const UIDisabledPerTutorial& entry : DisabledByTutorials) {
    // An id that names no tutorial is never completed, so its keys are locked too.
    if (TutorialsManager::Instance->IsCompleted(entry.TutorialId)) continue;
    keys.insert(keys.end(), entry.KeysToDisable.begin(), entry.KeysToDisable.end());
  }
  return keys;
}

void UITotorialLoader::UIEnabled(const std::string& key, bool value) {
  // The list is changed before the event, so listeners see the new state. The event is raised even
  // if the key was already in that state.
  if (value) RemoveFirst(UIDisabledKeys, key);
  if (!value && !Contains(UIDisabledKeys, key)) UIDisabledKeys.push_back(key);
  OnUIEnabled.Raise(key, value);
}

// The stage that would have unlocked them will never run.
void UITotorialLoader::UnlockIfSkipped(const std::string& tutorialId) {
  const auto tutorial = TutorialsManager::Instance->GetTutorial(tutorialId);
  if (!tutorial || !tutorial->WasSkipped()) return;
  // A key shared with another unfinished tutorial stays locked. If A lists "shop" and "map", and
  // unfinished B lists "map", skipping A unlocks only "shop". This relies on A already counting as
  // completed here; otherwise its own keys would be among those still locked.
  const std::vector<std::string> stillLocked = KeysOfUnfinishedTutorials();
  for (const UIDisabledPerTutorial& entry : DisabledByTutorials) {
    if (entry.TutorialId != tutorialId) continue;
    for (const std::string& key : entry.KeysToDisable) {
      if (!Contains(stillLocked, key)) UIEnabled(key, true);
    }
  }
}

}  // namespace KolbrinSdk
