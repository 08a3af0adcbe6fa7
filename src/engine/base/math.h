#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>
#include <optional>

namespace Engine {

// Y is up, +z forward and +x right. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
}  // namespace Axis

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

// An upright rectangle; Min is its lower left corner.
struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A box along the axes. It starts empty.
struct Bounds {
  Vec3 Min{std::numeric_limits<float>::max()};
  Vec3 Max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : Max - Min; }
  Vec3 Center() const { return (Min + Max) * 0.5f; }
  bool Contains(Vec3 point) const;
  // Corners 0 to 7.
  Vec3 Corner(int index) const;
  Bounds Transformed(const Mat4& transform) const;
  // How far along the ray the box begins, in lengths of its direction; 0 from inside.
  std::optional<float> Hit(Vec3 origin, Vec3 direction) const;

  void Include(Vec3 point);
  void Include(const Bounds& other);
};

struct Ray {
  Vec3 Origin{0};
  Vec3 Direction = Axis::FORWARD;

  Vec3 At(float distance) const { return Origin + Direction * distance; }
};

// Numbers
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
// `value` wrapped into 0..length.
float Wrap(float value, float length);
// Halves go to the even neighbour.
double RoundHalfEven(double value);
int RoundToInt(double value);
// Drops the fraction; saturates at the limits of int, and gives 0 for not-a-number.
int TruncateToInt(double value);
// Smooth noise in about 0..1, the same in every launch.
float Noise(float x, float y);

// Vectors
// A zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Rotations. Euler angles turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(float degrees, Vec3 axis);
// Turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::UP);
Quat Slerp(Quat from, Quat to, float t);

}  // namespace Engine
