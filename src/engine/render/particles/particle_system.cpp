/*
 * Simulates the particles of one node and turns them into textured quads. Restart arms the clock,
 * and OnLateUpdate then moves the living particles and emits new ones until the rounds are over.
 * Submit builds a mesh in world coordinates from the quads of AppendQuads and adds it to the draw
 * list. Particles live in the node's space, or in the world's when LeaveBehind is set, and Spawn
 * and QuadOf must agree on which.
 */
#include "engine/render/particles/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

namespace {

// The limit holds for each system by itself. Births beyond it are dropped, not put off, since Emit
// counts them as paid.
constexpr size_t MOST_PARTICLES = 300;
// A stalled frame must not use a short effect up before it has been seen.
constexpr float LONGEST_STEP = 0.1f;
constexpr float FADING_SHARE = 1.0f / 3;

// One material and one source of seeds for all systems of a launch. A change to this material
// shows in every system that uses the default.
struct Shared {
  Shared() {
    Look->Shader = "unlit";
    Look->Picture = SharedParticleAtlas();
    Look->Transparent = Look->TwoSided = true;
  }

  std::shared_ptr<Material> Look = std::make_shared<Material>();
  RandomStream Seeds;
};

bool IsBelowOverlay(const Node* node) {
  for (; node; node = node->RawParent()) {
    for (const std::unique_ptr<Component>& component : node->RawComponents()) {
      if (dynamic_cast<const CameraOverlay*>(component.get())) return true;
    }
  }
  return false;
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Base<Renderer>()
      .Optional("duration", &ParticleSystem::Duration)
      .Optional("delay", &ParticleSystem::Delay)
      .Optional("loop", &ParticleSystem::Loop)
      .Optional("playOnEnable", &ParticleSystem::PlayOnEnable)
      .Optional("unscaled", &ParticleSystem::Unscaled)
      .Optional("burst", &ParticleSystem::Burst)
      .Optional("rate", &ParticleSystem::Rate)
      .Optional("shape", &ParticleSystem::Shape)
      .Optional("radius", &ParticleSystem::Radius)
      .Optional("box", &ParticleSystem::Box)
      .Optional("speed", &ParticleSystem::Speed)
      .Optional("rise", &ParticleSystem::Rise)
      .Optional("gravity", &ParticleSystem::Gravity)
      .Optional("drag", &ParticleSystem::Drag)
      .Optional("leaveBehind", &ParticleSystem::LeaveBehind)
      .Optional("picture", &ParticleSystem::Picture)
      .Optional("lifetime", &ParticleSystem::Lifetime)
      .Optional("size", &ParticleSystem::Size)
      .Optional("angle", &ParticleSystem::Angle)
      .Optional("spin", &ParticleSystem::Spin)
      .Optional("tumble", &ParticleSystem::Tumble)
      .Optional("stretch", &ParticleSystem::Stretch)
      .Optional("onGround", &ParticleSystem::OnGround)
      .Optional("colors", &ParticleSystem::Colors)
      .Optional("glow", &ParticleSystem::Glow)
      .Optional("sizeOverLife", &ParticleSystem::SizeOverLife)
      .Optional("alphaOverLife", &ParticleSystem::AlphaOverLife)
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : GetNode()->GetAllInChildren<ParticleSystem>()) system->Restart();
}

// Living particles are left to finish, so IsPlaying can stay true for a while after this.
void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetNode()->GetAllInChildren<ParticleSystem>(Search::All)) {
    system->_emitting = false;
  }
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : GetNode()->GetAllInChildren<ParticleSystem>(Search::All)) {
    system->_particles.clear();
  }
}

void ParticleSystem::OnCreate() { _chance = RandomStream(LaunchState<Shared>().Seeds.Next()); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // The topmost system of an effect decides for all of it.
  bool plays = PlayOnEnable;
  // Climbs while each parent also has a system, and the last one found has the say. A node without
  // one ends the effect, whatever lies above it.
  for (Node* node = GetNode().Get(); node && node->Get<ParticleSystem>(); node = node->RawParent()) {
    plays = node->Get<ParticleSystem>()->PlayOnEnable;
  }
  // Restarts this system alone, where Play would also restart those below it.
  if (plays) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = std::min(Unscaled ? Time::UnscaledDelta() : Time::Delta(), LONGEST_STEP);
  // Moving comes first, so that a new particle is drawn once at its birthplace with an age of 0.
  Move(seconds);
  if (_emitting) Emit(seconds);
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const { return LaunchState<Shared>().Look; }

void ParticleSystem::Restart() {
  // The clock runs up from below zero, and Emit does nothing until it gets there. Later rounds of
  // a loop therefore have no delay.
  _clock = -Delay;
  _owed = 0;
  _emitting = _burstDue = true;
}

void ParticleSystem::Move(float seconds) {
  // The exponential slows particles equally at any frame rate: with a Drag of 2, a step of 0.1
  // seconds keeps about 82% of the speed.
  const float keptSpeed = std::exp(-Drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = particle.Velocity * keptSpeed - Axis::UP * (Gravity * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  // Whatever survives has an age below its lifetime, so the share of life that QuadOf works out
  // stays under 1.
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  _clock += seconds;
  if (_clock < 0) return;
  // Fractions of a particle are carried from frame to frame. At a Rate of 20 and 60 frames a
  // second each frame owes a third, so one is born about every third frame. The burst is added on
  // the first step of a round.
  _owed += Rate * seconds + (std::exchange(_burstDue, false) ? Burst : 0);
  for (; _owed >= 1; --_owed) Spawn();
  if (_clock < Duration) return;
  // Keeps the overshoot, so that loops hold their pace: a round of 1 second that ends at 1.02
  // starts the next at 0.02. Without Loop this ends the emission, and a Duration of 0 still gives
  // its one burst.
  _clock -= Duration;
  _emitting = _burstDue = Loop;
}

Vec3 ParticleSystem::DrawDirection() {
  const float turn = Draw({0, 2 * PI});
  const Vec2 around(std::cos(turn), std::sin(turn));
  switch (Shape) {
    case EmitterShape::Circle:
      return {around, 0};
    case EmitterShape::Disc:
      return {around.x, 0, around.y};
    case EmitterShape::Box:
      return Axis::UP;
    case EmitterShape::Sphere:
      break;
  }
  // An even draw of the depth spreads directions evenly over the sphere, where an even draw of a
  // second angle would crowd them at the poles.
  const float depth = Draw({-1, 1});
  return {around * std::sqrt(1 - depth * depth), depth};
}

Bounds ParticleSystem::Reach() const {
  // A range may hold negative values, so the end farther from zero counts.
  const auto largest = [](Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); };
  const float life = largest(Lifetime);
  float grown = 1;
  if (SizeOverLife) {
    constexpr int SAMPLES = 20;
    grown = 0;
    for (int sample = 0; sample <= SAMPLES; ++sample)
      grown = std::max(grown, SizeOverLife->Evaluate(static_cast<float>(sample) / SAMPLES));
  }
  const float halfSize = largest(Size) * grown / 2;
  const Vec3 spread = Vec3(largest(Radius) + largest(Speed) * life + halfSize) + glm::abs(Box) / 2.0f;
  Bounds reach{-spread, spread};
  // Rising or sinking on top of that, and falling (or, with a gravity below 0, lifting); drag only slows
  // them.
  const float fall = Gravity * life * life / 2;
  // With a life of 2, a Rise from -1 to 3 lowers the box by 2 and lifts it by 6. A Gravity of 10
  // lowers it by another 20.
  reach.Min.y += std::min({0.0f, Rise.x * life, Rise.y * life}) - std::max(0.0f, fall);
  reach.Max.y += std::max({0.0f, Rise.x * life, Rise.y * life}) + std::max(0.0f, -fall);
  return reach;
}

void ParticleSystem::Spawn() {
  if (_particles.size() >= MOST_PARTICLES) return;
  const Vec3 direction = DrawDirection();
  Particle particle{};
  // The same direction serves for place and speed, so particles fly away from the middle. A Radius
  // that starts above 0 leaves a hole there.
  particle.Position = direction * Draw(Radius);
  for (int axis = 0; axis < 3; ++axis) particle.Position[axis] += Box[axis] * Draw({-0.5f, 0.5f});
  particle.Velocity = direction * Draw(Speed);
  particle.Velocity.y += Draw(Rise);
  particle.Tint = Colors.empty() ? Color::WHITE : Colors[_chance.Int(0, Colors.size())];
  // QuadOf divides by the lifetime, so it must not be 0.
  particle.Lifetime = std::max(Draw(Lifetime), 0.001f);
  particle.Size = Draw(Size);
  particle.Angle = Draw(Angle);
  particle.Spin = Draw(Spin);
  particle.Phase = Draw({0, 1});
  if (LeaveBehind) {
    particle.Position = GetNode()->PointToWorld(particle.Position);
    // A fourth part of 0 leaves out the node's position but applies its turn and scale.
    particle.Velocity = GetNode()->LocalToWorld() * Vec4(particle.Velocity, 0);
  }
  _particles.push_back(particle);
}

ParticleQuad ParticleSystem::QuadOf(const Particle& particle, Vec3 right, Vec3 up) const {
  const Mat4& world = GetNode()->LocalToWorld();
  const Mat4 toWorld = LeaveBehind ? Mat4(1) : world;
  const float life = particle.Age / particle.Lifetime;
  // The size follows the length of the node's x axis, also for particles left behind, whose
  // positions are already in the world.
  Vec2 size(particle.Size * glm::length(Vec3(world[0])) * (SizeOverLife ? SizeOverLife->Evaluate(life) : 1));
  float angle = glm::radians(particle.Angle);
  // Narrows the quad as a turning coin would look, but to no less than 0.15 of its width, so that
  // it does not vanish edge on. Phase keeps the particles out of step.
  if (Tumble > 0)
    size.x *= std::max(std::abs(std::cos((particle.Phase + particle.Age * Tumble) * 2 * PI)), 0.15f);
  if (Stretch > 0) {
    const Vec3 velocity = toWorld * Vec4(particle.Velocity, 0);
    // Only the motion that the viewer sees counts. Flying right gives an angle of -90 degrees,
    // which lays the quad's long side along right. At 4 units a second, a Stretch of 0.1 adds 0.4
    // to the length.
    const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
    angle = std::atan2(-seen.x, seen.y);
    size.y += glm::length(seen) * Stretch;
  }
  const Vec3 center = toWorld * Vec4(particle.Position, 1);
  const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * (size.x / 2);
  const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (size.y / 2);
  // Without a curve the particle stays opaque until a third of its life is left: at 0.9 of its
  // life the factor is 0.1 * 3 = 0.3.
  const float alpha =
      particle.Tint.A * Clamp01(AlphaOverLife ? AlphaOverLife->Evaluate(life) : (1 - life) / FADING_SHARE);
  // Colour is multiplied by the full alpha, while the alpha itself shrinks with Glow. White at
  // half alpha gives (0.5, 0.5, 0.5, 0.5) with a Glow of 0, and (0.5, 0.5, 0.5, 0) with a Glow of
  // 1.
  return {
      {center - across - along, center - across + along, center + across + along, center + across - along},
      ParticleUvs(Picture),
      Vec4(Vec3(ToVector(particle.Tint)), 1 - Glow) * alpha};
}

void ParticleSystem::AppendQuads(Vec3 right, Vec3 up, std::vector<ParticleQuad>& quads) const {
  if (OnGround) {
    right = Axis::RIGHT;
    up = Axis::FORWARD;
  }
  for (const Particle& particle : _particles) quads.push_back(QuadOf(particle, right, up));
}

void ParticleSystem::Submit(DrawList& list) {
  if (_particles.empty() || IsBelowOverlay(GetNode().Get())) return;
  std::vector<ParticleQuad> quads;
  AppendQuads(list.View.Right, list.View.Up, quads);
  MeshData data;
  for (const ParticleQuad& quad : quads) {
    const auto& [a, b, c, d] = quad.Corners;
    // With an opacity of 1 and this glow, the shader gives the quad's colour as it stands.
    data.AddQuad(a, b, c, d, Vec4(Vec3(quad.Color), 1), 1 - quad.Color.a);
    // The quad's four vertices are the last in the list, in the order of its corners, and get
    // their place in the atlas here.
    for (int corner = 0; corner < 4; ++corner)
      data.Vertices[data.Vertices.size() - 4 + corner].Uv = quad.Uvs[corner];
  }
  list.Add({Mesh::Refill(_mesh, std::move(data)), SharedMaterial()});
}

}  // namespace Engine
