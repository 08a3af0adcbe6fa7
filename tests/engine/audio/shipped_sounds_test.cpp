/*
 * Measures the samples of each shipped WAV file. All must be loud enough; one-shots must also
 * begin and end near zero, while loops, known by "_loop" in the path, must be long, quieter and
 * smooth where the end meets the start.
 */
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using ShippedSoundsTest = EngineTest;

// Full scale gives 0 and half of it about -6. Pure silence gives minus infinity, which fails the
// lower limit.
double Decibels(double sample) { return 20 * std::log10(sample / INT16_MAX); }

// How sharply the wave bends at a sample, going round the end as a loop does. A click is a sharp bend.
int BendAt(const std::vector<int16_t>& samples, size_t index) {
  // Adding the size first keeps the unsigned index from wrapping below zero. Samples on a straight
  // line, such as 10, 20, 30, give 10 - 40 + 30 = 0.
  const size_t size = samples.size();
  return std::abs(samples[(index + size - AudioClip::CHANNELS) % size] - 2 * samples[index] +
                  samples[(index + AudioClip::CHANNELS) % size]);
}

TEST_F(ShippedSoundsTest, KeepTheirLevelsAndJoinWithoutAClick) {
  constexpr size_t NEAR_THE_SEAM = 2000;
  int loops = 0;
  for (const std::string& path : Content::List("sounds", ".wav")) {
    SCOPED_TRACE(path);
    const auto clip = Assets::Require<AudioClip>(Content::Stem(path));
    const std::vector<int16_t> samples = clip->ReadSamples();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double peak = Decibels(std::max<int>(-lowest, highest));
    EXPECT_GT(peak, -20);
    if (!Text::Contains(path, "_loop")) {
      EXPECT_LT(peak, -6);
      EXPECT_LE(std::max(std::abs(samples.front()), std::abs(samples.back())), 2);
      continue;
    }
    ++loops;
    EXPECT_LT(peak, -12);
    EXPECT_GE(clip->Length(), 30);
    int usualBend = 0;
    // Starts late enough that no bend measured here reaches across the seam.
    for (size_t index = 2 * AudioClip::CHANNELS; index < NEAR_THE_SEAM; ++index)
      usualBend = std::max(usualBend, BendAt(samples, index));
    EXPECT_LE(std::max(BendAt(samples, 0), BendAt(samples, 1)), usualBend);
  }
  EXPECT_EQ(loops, 3);
}

}  // namespace
}  // namespace Engine
