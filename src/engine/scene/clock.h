#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The readings behind the Time functions. The application advances it.
class Clock {
 public:
  explicit Clock(std::optional<double> simulatedStart);
  Clock(const Clock&) = delete;
  ~Clock();

  void BeginFrame(double realSeconds);
  // Time in the background.
  void Pass(double realSeconds);

  const bool IsSimulated;
  double Wall = 0;
  double Real = 0;
  double Game = 0;
  double Unscaled = 0;
  double Delta = 0;
  double UnscaledDelta = 0;
  float Scale = 1;
  int64_t Frame = 0;
};

}  // namespace Engine
