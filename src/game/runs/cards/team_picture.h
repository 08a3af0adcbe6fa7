#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Zund {

// A team camera's picture is twice as high as wide. Screens show it at their own width and crop it.
inline constexpr float TEAM_PICTURE_ASPECT = 2;

Ref<Camera> CameraOf(TeamType team);
void ShowTeamPicture(Image& image, TeamType team);

}  // namespace Zund
