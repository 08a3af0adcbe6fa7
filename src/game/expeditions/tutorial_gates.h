#pragma once

#include <string>

namespace Zund {

// The tutorials that the island waits for: before it restores the camera, and before chests come.
inline constexpr const char* ASSIGN_TUTORIAL = "Assign1";
inline constexpr const char* CHEST_TUTORIAL = "AdChest";

// Both are false in a scene without tutorials.
bool IsTutorialCompleted(const std::string& tutorialId);
bool IsAnyTutorialRunning();

}  // namespace Zund
