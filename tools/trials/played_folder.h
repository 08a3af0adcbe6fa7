#pragma once

#include "tools/driver/sandbox.h"

namespace Tools {

// Fills a data folder with what a player in the middle of the game leaves behind, after visiting every
// screen.
void PlayInto(const std::filesystem::path& dataFolder);

std::filesystem::path JourneyFolder();

}  // namespace Tools
