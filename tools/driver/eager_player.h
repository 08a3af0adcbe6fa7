#pragma once

#include "tools/driver/session.h"

namespace Tools {

// Stands among paths for wherever a tutorial's hand is pointing.
inline constexpr const char* TUTORIAL_HAND = "hand";
inline constexpr double SECONDS_BETWEEN_TAPS = 0.3;

class ScreenView;
// Where that is; none while no hand is shown.
std::optional<Vec2> Fingertip(const ScreenView& view);

// Taps the first of the paths that a touch can reach now, if any.
void TapFirstOf(Session& session, const std::vector<std::string>& paths);

}  // namespace Tools
