#include "engine/render/photograph.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painting/scene_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace Engine {

namespace {

// Over the photographer's left shoulder.
constexpr Vec3 TO_STUDIO_LAMP{-0.5f, 0.7f, -0.62f};

// The points that the picture must hold.
std::vector<Vec3> Outline(const DrawList& list, const std::optional<Bounds>& frame) {
  std::vector<Vec3> points;
  if (frame) {
    for (int corner = 0; corner < 8; ++corner) points.push_back(frame->Corner(corner));
    return points;
  }
  for (const DrawList::Item& item : list.Items) {
    for (const Vertex& vertex : item.Shape->Data().Vertices)
      points.emplace_back(item.World * Vec4(vertex.Position, 1));
  }
  return points;
}

Viewpoint Aim(const std::vector<Vec3>& points, Quat rotation, const PhotoOptions& options) {
  Bounds box;
  for (const Vec3 point : points) box.Include(point);
  const float radius = std::max(glm::length(box.Size()) / 2, 0.001f);
  const float distance = radius / std::sin(glm::radians(options.FieldOfView) / 2);
  const Vec3 position = box.Center() - rotation * Axis::FORWARD * distance;

  // The lens is cut to the subject's outline, which centres it and fills the picture.
  Bounds slopes;
  for (const Vec3 point : points) {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    slopes.Include(local / local.z);
  }
  const Vec2 pixels(options.Width, options.Height);
  const Vec2 perPixel = Vec2(slopes.Size()) / (pixels * (1 - 2 * options.Margin));
  const Vec2 reach = pixels * std::max(perPixel.x, perPixel.y) / 2.0f;
  const float near = distance / 10;
  const Vec2 low = (Vec2(slopes.Center()) - reach) * near;
  const Vec2 high = (Vec2(slopes.Center()) + reach) * near;
  // glm's left-handed frustum shifts an off-centre lens the wrong way, so the other one is turned round.
  Mat4 lens = glm::frustumRH_NO(low.x, high.x, low.y, high.y, near, distance * 4);
  lens[2] = -lens[2];
  return Viewpoint::From(position, rotation, lens);
}

}  // namespace

std::shared_ptr<RenderTexture> Photograph(Node& subject, const PhotoOptions& options) {
  const Quat rotation = FromEuler({options.Pitch, 180 + options.Yaw, 0});
  DrawList list;
  list.View = Viewpoint::From(subject.Position() - rotation * Axis::FORWARD * 100.0f, rotation, Mat4(1));
  for (const Ref<Renderer>& renderer : subject.GetAllInChildren<Renderer>()) {
    if (renderer->IsEnabled()) renderer->Submit(list);
  }
  // These call back into renderers, which may be gone by the time the picture is developed.
  list.Customs.clear();

  auto picture = std::make_shared<RenderTexture>(options.Width, options.Height);
  picture->PaintWhenShown([list = std::move(list), rotation, options](RenderTexture& target) mutable {
    if (!list.Items.empty()) list.View = Aim(Outline(list, options.Frame), rotation, options);
    Atmosphere studio;
    studio.ToSun = FromEuler({0, 180 + options.Yaw, 0}) * TO_STUDIO_LAMP;
    studio.ShadowStrength = options.Shadows ? 0.6f : 0;
    studio.ShadowDistance = std::numeric_limits<float>::max();
    studio.SkyFill += 0.04f;
    studio.GroundFill += 0.08f;
    ScenePainter().Paint(list, studio, options.Background, 0, target);
  });
  return picture;
}

}  // namespace Engine
