#include "game/expeditions/tutorial_gates.h"

namespace Zund {

// TODO: ask TutorialsManager::IsCompleted and IsAnyTutorialRunning, when there is an instance.
bool IsTutorialCompleted(const std::string&) { return false; }

bool IsAnyTutorialRunning() { return false; }

}  // namespace Zund
