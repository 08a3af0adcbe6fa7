/*
 * Checks playback from two sides: the position a source reports while the test moves the clock,
 * with no device bound, and the samples that a loopback output renders once it is bound as the
 * service. The listening tests pull sound with Render, so silence and likeness to the clip are
 * judged by numbers and not by ear.
 */
#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

constexpr const char* MUSIC = "trig_race_loop_v3";

int PeakOf(std::span<const int16_t> samples) {
  int peak = 0;
  // The sample is widened to int before abs, so -32768 gives 32768 and does not overflow. No
  // samples give 0.
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class AudioSourceTest : public EngineTest {
 protected:
  Ref<AudioSource> SourceOf(const std::string& clip) {
    const Ref<AudioSource> source = Make<AudioSource>();
    source->SetClip(clip);
    return source;
  }
};

TEST_F(AudioSourceTest, PositionFollowsTheClockWithNoDevice) {
  const auto source = SourceOf("all_tasks");
  // The position moves on below although the scale is 0, so sound does not follow scaled time.
  Time::SetScale(0);
  source->Seek(0.5f);
  EXPECT_EQ(source->Position(), 0);
  source->Play();
  // The sought 0.5 takes effect with Play, and 15 steps of a thirtieth of a second bring it to 1.
  Step(15);
  EXPECT_NEAR(source->Position(), 1, 0.001);

  source->Pause();
  Step(15);
  EXPECT_FALSE(source->IsPlaying());
  source->Resume();
  App().Pause();
  // The 60 spent in the background must not count as played.
  App().Resume(60);
  EXPECT_NEAR(source->Position(), 1, 0.001);

  RunFor(source->Clip()->Length());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Position(), 0);
  source->SetLooping(true);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALoopWrapsAndPlaysOutItsRoundOnceReleased) {
  const auto source = SourceOf("all_tasks");
  source->SetLooping(true);
  source->Play();
  // Two full rounds and half a second more leave the position at 0.5. Once released, the source
  // needs less than one further length to reach the end.
  RunFor(source->Clip()->Length() * 2 + 0.5);
  source->SetLooping(false);
  EXPECT_NEAR(source->Position(), 0.5, 0.05);
  RunFor(source->Clip()->Length());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceHearsTheClipFromWhereItWasSought) {
  const auto output = AudioOutput::OpenLoopback();
  ASSERT_TRUE(output);
  Services::Bind<AudioOutput>(output);
  const auto source = SourceOf(MUSIC);
  source->SetVolume(0.5f);
  source->Seek(2);
  source->Play();

  const std::vector<int16_t> heard = output->Render(0.5);
  const std::vector<int16_t> clip = source->Clip()->ReadSamples();
  const size_t start = 2 * AudioOutput::LOOPBACK_SAMPLE_RATE * AudioClip::CHANNELS;
  // The mixer's limiter looks ahead, which delays what is heard by about a millisecond.
  constexpr size_t LONGEST_DELAY = 256;
  double leastError = 1;
  // The delay moves by whole frames, so that a channel is compared with itself. Each try uses the
  // same heard samples, and the best one counts. Silence has no energy, so the division gives
  // infinity or NaN, leastError stays 1 and the test fails.
  for (size_t delay = 0; delay < LONGEST_DELAY; delay += AudioClip::CHANNELS) {
    double error = 0, energy = 0;
    for (size_t index = LONGEST_DELAY; index < heard.size(); ++index) {
      error += std::pow(heard[index] - clip[start + index - delay] * 0.5, 2);
      energy += std::pow(heard[index], 2);
    }
    leastError = std::min(leastError, error / energy);
  }
  EXPECT_LT(leastError, 0.01);
}

TEST_F(AudioSourceTest, MutingPausingAndTheBackgroundSilenceTheDevice) {
  const auto output = AudioOutput::OpenLoopback();
  Services::Bind<AudioOutput>(output);
  const auto source = SourceOf(MUSIC);
  const auto isHeard = [&] {
    // The first stretch is thrown away, so that sound already on its way when the state changed is
    // not measured.
    output->Render(0.1);
    return PeakOf(output->Render(0.3)) > 100;
  };
  const std::pair<Action, Action> SILENCES[] = {
      {[&] { source->SetMuted(true); }, [&] { source->SetMuted(false); }},
      {[&] { source->Pause(); }, [&] { source->Resume(); }},
      {[&] { App().Pause(); }, [&] { App().Resume(); }},
      {[&] { source->Stop(); }, [&] { source->Play(); }},
  };
  source->Play();
  // Each silence is undone before the next, so every one is tested alone.
  for (const auto& [silence, undo] : SILENCES) {
    silence();
    EXPECT_FALSE(isHeard());
    undo();
    EXPECT_TRUE(isHeard());
  }
}

TEST_F(AudioSourceTest, ADamagedClipIsAnErrorAndPlaysNothing) {
  // The file exists but ends after its first four bytes.
  WriteContent("sounds/torn.wav", "RIFF");
  const auto source = SourceOf("torn");
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  ExpectError("sounds/torn.wav");
}

}  // namespace
}  // namespace Engine
