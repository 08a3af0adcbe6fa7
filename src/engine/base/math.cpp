/*
 * Helpers for numbers, rectangles, vectors and rotations that give a defined result for degenerate
 * input such as equal ends, a zero length or a view straight up. Several build on each other:
 * RoundToInt ends in TruncateToInt, and the vector MoveTowards, AroundAxis and LookRotation rely
 * on Normalized giving zero for a vector too short to have a direction.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Engine {
namespace {

constexpr float TINY_LENGTH = 1e-6f;

// The cell's hash picks a unit direction, and the result is its dot product with the offset from
// that corner, so it is 0 at the corner itself. Unsigned arithmetic lets negative cells wrap
// without overflow.
float NoiseSlope(int cellX, int cellY, float x, float y) {
  uint32_t hash = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellY) * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  const float angle = static_cast<float>((hash ^ (hash >> 13)) & 0xFFFFu) * (2 * PI / 0x10000);
  return std::cos(angle) * (x - cellX) + std::sin(angle) * (y - cellY);
}

// Its slope and curvature are 0 at both 0 and 1, so neighbouring cells meet without a crease.
float Smoother(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

bool Rect::Contains(Vec2 point) const {
  return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
}

// Rectangles that only share an edge do not overlap, although Contains counts the edges as inside.
bool Rect::Overlaps(const Rect& other) const {
  return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
}

bool Bounds::Contains(Vec3 point) const { return glm::clamp(point, Min, Max) == point; }

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Wrap(float value, float length) {
  if (length <= 0) return 0;
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to the length itself: -1e-9 with 360 gives exactly
  // 360, which must become 0.
  return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

// Follows the current rounding mode, which by default takes 2.5 to 2 and 3.5 to 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamps in double, which holds both limits of int exactly. Not-a-number is tested first because
  // a clamp would let it through to the cast.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Noise(float x, float y) {
  // Further out, single precision has no fractions left to be smooth with.
  constexpr float REACH = 65536;
  x = std::fmod(x, REACH);
  y = std::fmod(y, REACH);
  const int left = TruncateToInt(std::floor(x));
  const int bottom = TruncateToInt(std::floor(y));
  const float across = Smoother(x - left);
  const float lower = Lerp(NoiseSlope(left, bottom, x, y), NoiseSlope(left + 1, bottom, x, y), across);
  const float upper =
      Lerp(NoiseSlope(left, bottom + 1, x, y), NoiseSlope(left + 1, bottom + 1, x, y), across);
  // The blend reaches at most about 0.707 either way; divided by the root of 2 that is 0.5, hence
  // 0..1. Whole coordinates give exactly 0.5.
  return 0.5f + Lerp(lower, upper, Smoother(y - bottom)) / std::numbers::sqrt2_v<float>;
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length < TINY_LENGTH ? Vec3(0) : vector / length;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat AroundAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first.
  return AroundAxis(degrees.y, Axis::UP) * AroundAxis(degrees.x, Axis::RIGHT) *
         AroundAxis(degrees.z, Axis::FORWARD);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  // The horizontal length of the forward axis. Looking up gives a negative x angle, so 30 degrees
  // up comes out as 330.
  const float level = std::hypot(basis[2].x, basis[2].z);
  Vec3 radians(std::atan2(-basis[2].y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(basis[2].x, basis[2].z);
    radians.z = std::atan2(basis[0].y, basis[1].y);
  } else {
    // Looking straight up or down, the other two angles turn about the same axis.
    radians.y = std::atan2(-basis[0].z, basis[0].x);
  }
  // Without the snap to 0, rounding noise such as -0.00001 would wrap to almost 360.
  const auto positive = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Wrap(degrees, 360); };
  const Vec3 degrees = glm::degrees(radians);
  return {positive(degrees.x), positive(degrees.y), positive(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return NO_ROTATION;
  Vec3 right = Normalized(glm::cross(up, forward));
  // With up parallel to forward there is no sideways direction, so an axis well away from forward
  // stands in. It need not be perpendicular, so the first column below is computed again from the
  // other two.
  if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? Axis::RIGHT : Axis::FORWARD;
  const Vec3 top = Normalized(glm::cross(forward, right));
  return glm::quat_cast(glm::mat3(glm::cross(top, forward), top, forward));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace Engine
