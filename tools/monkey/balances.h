#pragma once

#include <string>

namespace Tools {

// Names an amount of the player's that is negative or not a number; empty when all are sound, or none is
// loaded yet. It changes nothing, so a play goes the same with and without it.
std::string ImpossibleBalance();

}  // namespace Tools
