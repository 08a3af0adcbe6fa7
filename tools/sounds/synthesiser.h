#pragma once

#include <array>
#include <vector>

#include "recipe.h"

namespace Tools::Sounds {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

// Plays the recipe: the same samples every time, scaled to its peak. A loop joins its own beginning;
// any other sound ends in silence.
Stereo Synthesise(const Recipe& recipe);

}  // namespace Tools::Sounds
