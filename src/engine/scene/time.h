#pragma once

#include <cstdint>

// The one source of time. Every reading stays the same throughout a frame.
namespace Engine::Time {

// Game time: follows the time scale, advances at most 1/3 s a frame and stands still in the background.
float Delta();
double Game();
float Scale();
void SetScale(float scale);

// The length of this frame whatever the time scale, less any time in the background.
float UnscaledDelta();
// The sum of those lengths: the clock of unscaled tweens and animations.
double Unscaled();

// Seconds since launch, including time in the background and in system sleep.
double Real();
int64_t Frame();

// The device's wall clock, which its owner can set to anything.
double UnixSecondsExact();
int64_t UnixSeconds();
// What to add to UTC to get the device's local time at that moment.
int LocalOffsetSeconds(int64_t unixSeconds);

}  // namespace Engine::Time
