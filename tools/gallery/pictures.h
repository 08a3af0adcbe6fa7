#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/driver/session.h"

namespace Tools {

// The panels that the session's `picture` commands have named.
std::set<std::string> PicturedPanels(const Session& session);

// The names of the templates that a tour has to picture. Needs a launch.
std::set<std::string> PanelTemplates();

// What the pictures found wrong with the layout, each line naming its picture.
std::vector<std::string> LayoutFaults(const Session& session);

// From now on, checks the layout of each stage of a tutorial as it looks when the player first touches it,
// and saves it if asked to; and at every touch, that no note lies over what its stage points at.
void PictureTutorialStages(Session& session, bool save = true);

}  // namespace Tools
