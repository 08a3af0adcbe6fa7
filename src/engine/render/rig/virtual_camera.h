#pragma once

#include <optional>

#include "engine/core.h"

namespace Engine {

// How a hand-held or shaken camera wanders. The default holds still.
struct NoiseProfile {
  static void Describe(Fields<NoiseProfile>& fields);
  bool operator==(const NoiseProfile&) const = default;

  Vec3 Movement{0};  // The reach along the camera's own axes.
  Vec3 Turning{0};   // In degrees.
  float Frequency = 1;
};

// A place, a direction and a lens.
struct CameraShot {
  Vec3 Position{0};
  Quat Rotation = NO_ROTATION;
  float FieldOfView = 60;
};

// One way of filming a scene, which a CameraRig may choose. It draws nothing itself.
class VirtualCamera final : public Component {
 public:
  static void Describe(Fields<VirtualCamera>& fields);

  // The highest is live, and among equals the one raised last. 0 is off.
  int Priority() const { return _priority; }
  void SetPriority(int priority);
  bool Outranks(const VirtualCamera& other) const;

  // Moves its node along the track or after Follow and turns it to LookAt. The shot includes the noise.
  CameraShot Film();

  float FieldOfView = 45;
  std::optional<float> BlendSeconds;  // For the change to this camera, in place of the rig's.

  Ref<Node> Follow;
  Vec3 FollowOffset{0};
  Ref<Node> LookAt;
  Vec3 LookOffset{0};

  // The dolly: a smooth path through points of the parent's space, and the place on it from 0 to 1.
  std::vector<Vec3> Track;
  float PathPosition = 0;

  NoiseProfile Noise;
  float NoiseGain = 1;

 private:
  Vec3 PointOnTrack() const;

  int _priority = 0;
  int64_t _raisedAt = 0;
};

}  // namespace Engine
