#pragma once

#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/runs/cameras/team_camera.h"

namespace Zund {

// Shows what a team's camera sees, at the image's width and twice as high. A mask above it crops it.
inline void ShowTeamPicture(Image& image, TeamType team) {
  Node& node = *image.GetNode();
  node.SetSize({node.Size().x, node.Size().x * 2});
  image.SetTexture(CameraOf(team)->GetRenderTexture());
}

}  // namespace Zund
