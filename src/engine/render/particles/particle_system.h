#pragma once

#include <vector>

#include "engine/render/particles/particle_quad.h"
#include "engine/render/renderer.h"

namespace Engine {

class Mesh;

// Where particles start, and which way they fly when the system gives no direction.
enum class EmitterShape {
  Sphere,  // Within the radius; outwards.
  Circle,  // The same in the x-y plane, as the interface needs.
  Disc,    // The same on the ground.
  Box,     // Within the box; upwards.
};

// Emits small pictures that fly, turn and fade: in the scene, or in the interface when it is below a
// canvas. Lengths are in its node's units, so scaling the node scales the effect. A pair is a range.
class ParticleSystem final : public Renderer {
 public:
  static void Describe(Fields<ParticleSystem>& fields);

  // Each of these also reaches the systems on its node's descendants.
  // Starts from the beginning; particles that are on their way live on.
  void Play();
  // Emits no more.
  void Stop();
  // Takes the living particles away.
  void Clear();

  // True while it emits or has living particles.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // The box, in its node's units about its origin, that its particles can be drawn in at their largest,
  // wherever chance sends them: what a layout keeps clear of it.
  Bounds Reach() const;

  // The particles, spread along two unit vectors of the world so that they face the viewer.
  void AppendQuads(Vec3 right, Vec3 up, std::vector<ParticleQuad>& quads) const;
  void Submit(DrawList& list) override;

  // When
  float Duration = 1;
  float Delay = 0;
  bool Loop = false;
  bool PlayOnEnable = true;
  bool Unscaled = false;
  int Burst = 0;   // At the start of each round.
  float Rate = 0;  // Each second.

  // Where and how they move
  EmitterShape Shape = EmitterShape::Sphere;
  Vec2 Radius{0};
  Vec3 Box{0};
  Vec2 Speed{0};  // Away from the middle.
  Vec2 Rise{0};   // Upwards, on top of that.
  float Gravity = 0;
  float Drag = 0;
  bool LeaveBehind = false;  // They stay where they were born when the node moves on.

  // How they look
  ParticlePicture Picture = ParticlePicture::Dot;
  Vec2 Lifetime{1};
  Vec2 Size{1};
  Vec2 Angle{0};
  Vec2 Spin{0};               // Degrees a second.
  float Tumble = 0;           // Turns a second about their upright axis, as a tossed coin makes.
  float Stretch = 0;          // Above 0 they point along their way, longer by this many seconds of it.
  bool OnGround = false;      // They lie flat instead of facing the viewer.
  std::vector<Color> Colors;  // Each takes one of these.
  float Glow = 0;             // From covering what is behind (0) to only adding light (1).
  std::optional<Curve> SizeOverLife;
  std::optional<Curve> AlphaOverLife;  // Without one they fade in the last third of their life.

 private:
  struct Particle {
    Vec3 Position, Velocity;
    Color Tint;
    float Age, Lifetime, Size, Angle, Spin, Phase;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  std::shared_ptr<Material> DefaultMaterial() const override;

  void Restart();
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn();
  Vec3 DrawDirection();
  float Draw(Vec2 range) { return _chance.Float(range.x, range.y); }
  ParticleQuad QuadOf(const Particle& particle, Vec3 right, Vec3 up) const;

  std::vector<Particle> _particles;
  // Its own, so that decoration never shifts the game's luck.
  RandomStream _chance;
  std::shared_ptr<Mesh> _mesh;
  float _clock = 0;
  float _owed = 0;
  bool _emitting = false;
  bool _burstDue = false;
};

}  // namespace Engine
