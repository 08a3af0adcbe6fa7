/*
 * Finds what lies under a screen point by testing a camera ray against the box of each enabled
 * collider. The test runs in the node's own space, where the box lies along the axes however the
 * node is turned.
 */
#include "engine/render/collider.h"

#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"

namespace Engine {

REGISTER_TYPE(Collider);

void Collider::Describe(Fields<Collider>& fields) {
  fields.Optional("center", &Collider::Center).Optional("size", &Collider::Size);
}

std::optional<Collider::Hit> Collider::Pick(const Camera& camera, Vec2 screenPoint) {
  const Ray ray = camera.ScreenRay(screenPoint);
  std::optional<Hit> nearest;
  for (const Ref<Collider>& collider : EnabledList<Collider>::All()) {
    if (!camera.Sees(collider->GetNode()->Layer())) continue;
    const std::optional<float> distance = collider->DistanceAlong(ray);
    // On a tie the collider that was enabled first wins.
    if (distance && (!nearest || *distance < nearest->Distance))
      nearest = {collider, ray.At(*distance), *distance};
  }
  return nearest;
}

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
  const Mat4& toWorld = GetNode()->LocalToWorld();
  // A node scaled to nothing along an axis has no inverse, so it cannot be hit.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(toWorld);
  // The direction is not normalized again, so the result still counts in world lengths. For a unit
  // box scaled by 2 and a ray starting 10 from its centre, it is 4.5 / 0.5 = 9.
  return Bounds::Around(Center, Size).Hit(toLocal * Vec4(ray.Origin, 1), toLocal * Vec4(ray.Direction, 0));
}

void Collider::OnEnable() { EnabledList<Collider>::Join(this); }

void Collider::OnDisable() { EnabledList<Collider>::Leave(this); }

}  // namespace Engine
