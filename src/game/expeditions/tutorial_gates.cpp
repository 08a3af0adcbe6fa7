/*
 * Forwards both questions to the tutorials manager, testing its instance first so that a missing
 * one gives false and is not dereferenced.
 */
#include "game/expeditions/tutorial_gates.h"

#include "game/game.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace Zund {

bool IsTutorialCompleted(const std::string& tutorialId) {
  return TutorialsManager::Instance && TutorialsManager::Instance->IsCompleted(tutorialId);
}

bool IsAnyTutorialRunning() {
  return TutorialsManager::Instance && TutorialsManager::Instance->IsAnyTutorialRunning();
}

}  // namespace Zund
