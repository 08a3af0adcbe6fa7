#pragma once

#include "game/game.h"

namespace Zund {

// While one exists, the shared random generator gives the same numbers for the same text, so that scenery
// comes out as it did before. Afterwards the generator goes on from a number that it drew beforehand.
class ScenerySeed {
 public:
  explicit ScenerySeed(std::string_view text) : _seed(Text::StableHash(text)) { Restart(); }
  ScenerySeed(const ScenerySeed&) = delete;
  ~ScenerySeed() { Random::Seed(_afterwards); }

  void Restart() const { Random::Seed(_seed); }

 private:
  int32_t _seed;
  // With the milliseconds since launch in it.
  int64_t _afterwards = Random::Int(0, INT32_MAX) + static_cast<int64_t>(Time::Real() * 1000);
};

}  // namespace Zund
