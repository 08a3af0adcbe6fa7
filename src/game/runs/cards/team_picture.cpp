#include "game/runs/cards/team_picture.h"

#include "engine/render/camera.h"
#include "engine/ui/mask.h"

namespace Zund {
namespace {

// Of the picture's height: the layout may still move the mask before the frame is drawn.
constexpr float SPARE_ROWS = 0.02f;

// Tells a camera which rows of its picture the mask above this node lets through.
class PictureCrop final : public Component {
 public:
  Ref<Camera> Source;

 private:
  void OnLateUpdate() override {
    const Ref<Mask> mask = GetNode()->GetInParents<Mask>();
    if (!mask) return;
    const Rect picture = GetNode()->LocalRect();
    const auto rowOf = [&](Vec3 corner) {
      return InverseLerp(picture.Min.y, picture.Max.y, GetNode()->PointToLocal(corner).y);
    };
    const std::array<Vec3, 4> window = mask->GetNode()->WorldCorners();
    Source->ShownRows = {Clamp01(rowOf(window[0]) - SPARE_ROWS), Clamp01(rowOf(window[1]) + SPARE_ROWS)};
  }
};

}  // namespace

void ShowTeamPicture(Image& image, TeamType team) {
  Node& node = *image.GetNode();
  node.SetSize({node.Size().x, node.Size().x * 2});
  node.GetOrAdd<PictureCrop>()->Source = CameraOf(team)->Camera();
  image.SetTexture(CameraOf(team)->GetRenderTexture());
}

}  // namespace Zund
