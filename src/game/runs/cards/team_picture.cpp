#include "game/runs/cards/team_picture.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"

namespace Zund {

Ref<Camera> CameraOf(TeamType) {
  // TODO: give the TeamCamera's camera.
  return nullptr;
}

void ShowTeamPicture(Image& image, TeamType team) {
  Node& node = *image.GetNode();
  node.SetSize({node.Size().x, node.Size().x * TEAM_PICTURE_ASPECT});
  if (const Ref<Camera> camera = CameraOf(team)) image.SetTexture(camera->TargetTexture());
}

}  // namespace Zund
