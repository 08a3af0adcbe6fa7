/*
 * Advances the frame, game, real and wall times and answers the Time functions from them. The
 * living Clock registers itself in a file-wide pointer, and without one those functions throw.
 * BeginFrame counts a frame, while Pass moves only real and wall time.
 */
#include "engine/scene/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr double LONGEST_GAME_FRAME = 1.0 / 3;

Clock* current = nullptr;

Clock& Current() {
  if (!current) throw std::logic_error("There is no time without an application");
  return *current;
}

}  // namespace

Clock::Clock(std::optional<double> simulatedStart)
    : IsSimulated(simulatedStart.has_value()), Wall(simulatedStart.value_or(0)) {
  current = this;
  Pass(0);
}

Clock::~Clock() { current = nullptr; }

void Clock::BeginFrame(double realSeconds) {
  Pass(realSeconds);
  ++Frame;
  UnscaledDelta = realSeconds;
  Unscaled += UnscaledDelta;
  // The inner cap limits the frame before scaling, the outer one afterwards: a 1 s frame gives 1/6
  // at scale 0.5 and 1/3 at scale 2.
  Delta = std::min(std::min(realSeconds, LONGEST_GAME_FRAME) * Scale, LONGEST_GAME_FRAME);
  Game += Delta;
}

void Clock::Pass(double realSeconds) {
  Real += realSeconds;
  // A real clock is read anew, so Wall can jump when the system time is changed.
  Wall = IsSimulated
             ? Wall + realSeconds
             : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

float Time::Delta() { return static_cast<float>(Current().Delta); }

double Time::Game() { return Current().Game; }

float Time::Scale() { return Current().Scale; }

void Time::SetScale(float scale) { Current().Scale = std::max(0.0f, scale); }

float Time::UnscaledDelta() { return static_cast<float>(Current().UnscaledDelta); }

double Time::Unscaled() { return Current().Unscaled; }

double Time::Real() { return Current().Real; }

int64_t Time::Frame() { return Current().Frame; }

double Time::UnixSecondsExact() { return Current().Wall; }

// Floor, not truncation, so -0.5 gives -1.
int64_t Time::UnixSeconds() { return static_cast<int64_t>(std::floor(Current().Wall)); }

int Time::LocalOffsetSeconds(int64_t unixSeconds) {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  return Current().IsSimulated || !localtime_r(&moment, &local) ? 0 : static_cast<int>(local.tm_gmtoff);
}

}  // namespace Engine
