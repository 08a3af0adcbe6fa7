#pragma once

#include <set>
#include <string>

#include "tools/driver/session.h"

namespace Tools {

// The panels that the session's `picture` commands have named.
std::set<std::string> PicturedPanels(const Session& session);

// The names of the templates that a tour has to picture. Needs a launch.
std::set<std::string> PanelTemplates();

// From now on, saves each stage of a tutorial as it looks when the player first touches it.
void PictureTutorialStages(Session& session);

}  // namespace Tools
