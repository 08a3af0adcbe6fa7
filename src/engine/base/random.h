#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/math.h"

namespace Engine {

// A seedable generator that gives the same numbers on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  // `end` is excluded; an empty range gives `first`.
  int Int(int first, int end);
  // Both ends are included.
  float Float(float first, float last);

 private:
  uint64_t _state;
};

// The launch's shared generator.
namespace Random {

void Seed(int64_t seed);
// `end` is excluded; an empty range gives `first`.
int Int(int first, int end);
// Both ends are included.
float Float(float first = 0, float last = 1);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
}

// From a stream of its own, which Seed does not touch.
std::string NewUuid();

}  // namespace Random
}  // namespace Engine
