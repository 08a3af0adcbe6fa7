/*
 * Gathers frame times on each update and turns them, with the heap's figures, into a reading that
 * starts the next period.
 */
#include "sdk/services/analytics/health_counter.h"

#include <malloc.h>

namespace KolbrinSdk {

REGISTER_TYPE(HealthCounter);

void HealthCounter::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  // A frame of zero length would make Shortest 0 and the division for MaxFps meaningless.
  if (seconds <= 0) return;
  ++_frames.Count;
  _frames.Total += seconds;
  _frames.Shortest = std::min(_frames.Shortest, seconds);
  _frames.Longest = std::max(_frames.Longest, seconds);
}

HealthCounter::Reading HealthCounter::TakeReading() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks mapped outside the arena are counted in hblkhd alone, so both sums add it.
  Reading reading{.AllocatedBytes = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
                  .ReservedBytes = static_cast<int64_t>(heap.arena + heap.hblkhd)};
  const FrameTimes frames = std::exchange(_frames, {});
  if (frames.Count == 0) return reading;
  reading.AverageFps = RoundToInt(frames.Count / frames.Total);
  // The longest frame gives the lowest rate: 0.05 seconds is 20 frames per second.
  reading.MinFps = RoundToInt(1 / frames.Longest);
  reading.MaxFps = RoundToInt(1 / frames.Shortest);
  return reading;
}

}  // namespace KolbrinSdk
