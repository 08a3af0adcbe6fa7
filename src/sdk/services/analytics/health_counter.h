#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Measures frame rate and memory. AnalyticsManager sends health reports when its node has one.
class HealthCounter final : public Component {
 public:
  struct Reading {
    int AverageFps = 0;
    int MinFps = 0;
    int MaxFps = 0;
    int64_t AllocatedBytes = 0;
    int64_t ReservedBytes = 0;
  };

  // The frame rates are those since the last reading; 0 when there has been no frame.
  Reading TakeReading();

 private:
  struct FrameTimes {
    int Count = 0;
    double Total = 0;
    float Shortest = std::numeric_limits<float>::max();
    float Longest = 0;
  };

  void OnUpdate() override;

  FrameTimes _frames;
};

}  // namespace KolbrinSdk
