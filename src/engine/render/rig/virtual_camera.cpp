/*
 * Works out where a virtual camera stands and looks, and which of two should be live. Film places
 * the node by its track or its target, turns it, and returns a shot with noise laid over the
 * node's pose. The noise goes into the shot alone, so it never builds up in the node from frame to
 * frame.
 */
#include "engine/render/rig/virtual_camera.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

// One count for the launch, so a later raise on one camera can be compared with an earlier raise
// on another.
struct Raisings {
  int64_t Count = 0;
};

// Three unrelated smooth values from -1 to 1.
Vec3 Wander(float time, float row) {
  // The differing offsets keep the three axes from moving in step.
  const Vec3 noise(Noise(time, row + 0.37f), Noise(time + 0.33f, row + 11.61f),
                   Noise(time + 0.67f, row + 23.83f));
  return noise * 2.0f - 1.0f;
}

}  // namespace

REGISTER_TYPE(VirtualCamera);

void NoiseProfile::Describe(Fields<NoiseProfile>& fields) {
  fields.Optional("movement", &NoiseProfile::Movement)
      .Optional("turning", &NoiseProfile::Turning)
      .Optional("frequency", &NoiseProfile::Frequency);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
  fields.Property("priority", &VirtualCamera::Priority, &VirtualCamera::SetPriority)
      .Optional("fieldOfView", &VirtualCamera::FieldOfView)
      .Optional("blendSeconds", &VirtualCamera::BlendSeconds)
      .Optional("follow", &VirtualCamera::Follow)
      .Optional("followOffset", &VirtualCamera::FollowOffset)
      .Optional("lookAt", &VirtualCamera::LookAt)
      .Optional("lookOffset", &VirtualCamera::LookOffset)
      .Optional("track", &VirtualCamera::Track)
      .Optional("pathPosition", &VirtualCamera::PathPosition)
      .Optional("noise", &VirtualCamera::Noise)
      .Optional("noiseGain", &VirtualCamera::NoiseGain);
}

void VirtualCamera::SetPriority(int priority) {
  // Only a rise renews the rank among equals; setting the same or a lower priority keeps the old
  // number.
  if (priority > _priority) _raisedAt = ++LaunchState<Raisings>().Count;
  _priority = priority;
}

bool VirtualCamera::Outranks(const VirtualCamera& other) const {
  return std::pair(_priority, _raisedAt) > std::pair(other._priority, other._raisedAt);
}

CameraShot VirtualCamera::Film() {
  Node& node = *GetNode();
  // A track wins over Follow when both are set.
  if (!Track.empty()) {
    node.SetLocalPosition(PointOnTrack());
  } else if (Follow) {
    node.SetPosition(Follow->Position() + FollowOffset);
  }
  // Comes after the move, since the direction depends on where the node now stands.
  if (LookAt) node.LookAt(LookAt->Position() + LookOffset);

  constexpr double NOISE_PERIOD = 256;
  constexpr float TURNING_ROW = 40;
  // The remainder is taken in double before narrowing to float, so the noise stays smooth however
  // long the program has run.
  const auto time = static_cast<float>(std::fmod(Time::Unscaled() * Noise.Frequency, NOISE_PERIOD));
  return {node.Position() + node.Rotation() * (Wander(time, 0) * Noise.Movement * NoiseGain),
          node.Rotation() * FromEuler(Wander(time, TURNING_ROW) * Noise.Turning * NoiseGain), FieldOfView};
}

// A cubic curve through all the points, which must not be empty. With five points, a PathPosition
// of 0.625 gives place 2.5: halfway from point 2 to point 3.
Vec3 VirtualCamera::PointOnTrack() const {
  const int last = static_cast<int>(Track.size()) - 1;
  const float place = Clamp01(PathPosition) * last;
  const int leg = static_cast<int>(place);
  const float t = place - leg;
  // Clamping repeats the end points where a neighbour is lacking, also at the very end, where leg
  // is already the last point and t is 0.
  const auto point = [&](int offset) { return Track[std::clamp(leg + offset, 0, last)]; };
  // Half the way between a point's neighbours is the slope there, shared by the legs on both
  // sides, so the path has no corners.
  const Vec3 leaving = (point(1) - point(-1)) / 2.0f;
  const Vec3 arriving = (point(2) - point(0)) / 2.0f;
  return glm::mix(point(0), point(1), t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace Engine
