/*
 * Works out a viewpoint's axes and its matrix from world to clip space.
 */
#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

Viewpoint Viewpoint::From(Vec3 position, Quat rotation, const Mat4& lens) {
  // A point is first moved by -position, then turned back; the rotation must have unit length.
  const Mat4 worldToEye = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
  return {position, rotation * Axis::RIGHT, rotation * Axis::UP, rotation * Axis::FORWARD, lens * worldToEye};
}

}  // namespace Engine
