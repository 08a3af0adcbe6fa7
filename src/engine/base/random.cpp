/*
 * Repeatable random numbers: the same seed gives the same sequence. The launch state holds two
 * streams, one for the game's draws and one for ids, so neither drawing numbers nor calling Seed
 * changes the ids that follow.
 */
#include "engine/base/random.h"

#include <fmt/core.h>

#include "engine/scene/application.h"
#include "engine/scene/launch_state.h"

namespace Engine {
namespace {

struct Streams {
  RandomStream Shared{Application::Current().Options().Seed};
  RandomStream Uuids{~Application::Current().Options().Seed};
};

}  // namespace

uint64_t RandomStream::Next() {
  // SplitMix64
  uint64_t mixed = _state += 0x9E3779B97F4A7C15u;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  return mixed ^ (mixed >> 31);
}

int RandomStream::Int(int first, int end) {
  if (end <= first) return first;
  // The width is taken in 64 bits, as end - first can exceed an int.
  return static_cast<int>(first + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{end} - first)));
}

float RandomStream::Float(float first, float last) {
  // Dividing by the largest masked value lets the result reach both first and last.
  constexpr uint64_t STEPS = (1 << 24) - 1;
  return static_cast<float>(
      std::lerp(double{first}, double{last}, static_cast<double>(Next() & STEPS) / STEPS));
}

void Random::Seed(int64_t seed) { LaunchState<Streams>().Shared = RandomStream(static_cast<uint64_t>(seed)); }

int Random::Int(int first, int end) { return LaunchState<Streams>().Shared.Int(first, end); }

float Random::Float(float first, float last) { return LaunchState<Streams>().Shared.Float(first, last); }

Vec2 Random::InsideUnitCircle() {
  const float angle = Float(0, 2 * PI);
  // The root spreads points evenly over the area; a plain random radius would crowd them at the
  // centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Float());
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    // Points in the cube's corners are drawn again; about 52% pass, so two turns are usual.
    if (glm::dot(point, point) <= 1) return point;
  }
}

std::string Random::NewUuid() {
  RandomStream& stream = LaunchState<Streams>().Uuids;
  const uint64_t high = stream.Next();
  const uint64_t low = stream.Next();
  // Sets the version digit to 4 and the top two bits of the fourth group to 10, so that group
  // starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}

}  // namespace Engine
