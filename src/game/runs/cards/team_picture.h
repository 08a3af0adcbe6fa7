#pragma once

#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/runs/cameras/team_camera.h"

namespace Zund {

// Shows what a team's camera sees, at the image's width and twice as high. A mask above it crops it, and
// the camera is spared drawing the rest.
void ShowTeamPicture(Image& image, TeamType team);

}  // namespace Zund
