/*
 * Renders a recipe into two channels of float samples. Synthesise mixes the tracks through
 * AddTrack, where PlayNote builds each different note from sines and noise and shapes it with an
 * envelope. Room echoes, the folding of a loop, scaling to the peak and the closing fade then work
 * on the finished mix, and each relies on the steps before it. Both channels go through the same
 * changes of length, so they stay equally long.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Tools::Sounds {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double STEP = 1.0 / SAMPLE_RATE;
// Nothing shrill: partials above this are left out, and noise is softened towards it.
constexpr double HIGHEST_HERTZ = 7000;
constexpr double ROOM_TAIL_SECONDS = 1.6;
constexpr float SILENCE = 0.001f;
constexpr double CLOSING_FADE_SECONDS = 0.01;

size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE)); }
double TimeOf(size_t frame) { return static_cast<double>(frame) * STEP; }
// A factor applied once per frame: after `decay` seconds the product has come down to 1/e. A decay
// of 0 gives 1, which holds the level.
double DecayPerFrame(double decay) { return decay > 0 ? std::exp(-STEP / decay) : 1; }
double SmoothRise(double share) { return share >= 1 ? 1 : 0.5 - 0.5 * std::cos(PI * std::max(share, 0.0)); }

// The value at `share` of the way along evenly spaced points.
double Along(const std::vector<double>& points, double share) {
  if (points.empty()) return 0;
  // With points {0, 12, 0}, a share of 0.25 lands at place 0.5 and gives 6. From a share of 1 on,
  // the last point holds, and a single point holds throughout.
  const double place = std::min(share, 1.0) * static_cast<double>(points.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - std::floor(place));
}

void AddTone(Samples& samples, const Instrument& instrument, const Note& note) {
  const double glideSeconds = instrument.GlideSeconds > 0 ? instrument.GlideSeconds : TimeOf(samples.size());
  // The phase is summed frame by frame because the pitch moves; multiplying the current pitch by
  // the time would make the wave jump. The partials share these phases and so bend together.
  std::vector<double> phases(samples.size());
  double phase = 0;
  for (size_t frame = 0; frame < samples.size(); ++frame) {
    const double time = TimeOf(frame);
    const double bend = Along(instrument.Glide, time / glideSeconds) +
                        instrument.Vibrato.Depth * std::sin(2 * PI * instrument.Vibrato.Hertz * time);
    phases[frame] = phase;
    phase += 2 * PI * note.Hertz * std::exp2(bend / 12) * STEP;
  }
  for (const Partial& partial : instrument.Partials) {
    // Judged by the note's written pitch, before glide and vibrato: at 1760 hertz a ratio of 3
    // (5280) stays and a ratio of 4 (7040) goes.
    if (partial.Ratio * note.Hertz > HIGHEST_HERTZ) continue;
    const double decay = DecayPerFrame(partial.Decay);
    double gain = partial.Gain;
    for (size_t frame = 0; frame < samples.size() && gain > SILENCE / 10; ++frame, gain *= decay)
      samples[frame] += static_cast<float>(gain * std::sin(phases[frame] * partial.Ratio));
  }
}

// White noise through a state-variable band-pass, then a one-pole low-pass.
void AddNoise(Samples& samples, const NoiseBand& noise) {
  // Starts from the default seed at each call, which is what makes a recipe give the same samples
  // every time.
  std::minstd_rand random;
  const double decay = DecayPerFrame(noise.Decay);
  // About 0.39, the share of the way that `softened` moves towards its input in each frame.
  const double softening = 1 - std::exp(-PI * HIGHEST_HERTZ * STEP);
  double gain = noise.Gain, low = 0, band = 0, softened = 0;
  for (size_t frame = 0; frame < samples.size(); ++frame, gain *= decay) {
    const double hertz = std::min(Along(noise.Hertz, TimeOf(frame) / TimeOf(samples.size())), HIGHEST_HERTZ);
    const double tuning = 2 * std::sin(PI * hertz * STEP);
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    // The order matters: `low` takes the band of the previous frame, and `band` then takes the new
    // `low`.
    low += tuning * band;
    band += tuning * (white - low - band / noise.Sharpness);
    // A narrow or low band passes less of the noise; make up for it so that gains compare.
    softened += softening * (band / std::sqrt(tuning * noise.Sharpness) - softened);
    samples[frame] += static_cast<float>(gain * softened);
  }
}

Samples PlayNote(const Instrument& instrument, const Note& note) {
  // The release comes on top of the written length, so a note rings on into the next one. With 0.5
  // s and a release of 0.05 s the sound lasts 0.55 s and starts to fade at 0.5 s.
  const double length = note.Seconds + instrument.Release;
  Samples samples(FramesIn(length));
  AddTone(samples, instrument, note);
  if (instrument.Noise) AddNoise(samples, *instrument.Noise);
  for (size_t frame = 0; frame < samples.size(); ++frame) {
    const double time = TimeOf(frame);
    // The squared sine runs from 0 to 1, `Hertz` times a second, so the loudness swings between 1
    // - Depth and 1.
    const double flutter =
        1 - instrument.Flutter.Depth * std::pow(std::sin(PI * instrument.Flutter.Hertz * time), 2);
    const double envelope =
        SmoothRise(time / instrument.Attack) * SmoothRise((length - time) / instrument.Release);
    samples[frame] *= static_cast<float>(flutter * envelope);
  }
  return samples;
}

void MixInto(Samples& channel, const Samples& samples, size_t start, double gain) {
  channel.resize(std::max(channel.size(), start + samples.size()));
  for (size_t frame = 0; frame < samples.size(); ++frame)
    channel[start + frame] += static_cast<float>(gain) * samples[frame];
}

void AddTrack(Stereo& mix, const Track& track) {
  // Maps pan -1..1 to an angle of 0..PI/2. The squares of cosine and sine add up to 1, so power
  // stays even across the pan: the centre gives each side 0.707.
  const double angle = (track.Pan + 1) * PI / 4;
  // Notes of equal pitch and length are rendered once. This holds because PlayNote reads nothing
  // else of a note; start and gain come in at mixing. Should it ever use more, that must join the
  // key.
  std::map<std::pair<double, double>, Samples> played;
  for (const Note& note : track.Notes) {
    Samples& samples = played[{note.Hertz, note.Seconds}];
    if (samples.empty()) samples = PlayNote(track.Voice, note);
    MixInto(mix[0], samples, FramesIn(note.Start), note.Gain * std::cos(angle));
    MixInto(mix[1], samples, FramesIn(note.Start), note.Gain * std::sin(angle));
  }
}

// Damped echoes side by side, smeared by two all-pass stages. `spread` sets the two ears apart.
void AddRoom(Samples& channel, double amount, size_t spread) {
  constexpr float FEEDBACK = 0.76f, DAMPING = 0.4f, SMEAR = 0.5f;
  constexpr std::array<size_t, 6> ECHO_FRAMES = {1087, 1213, 1327, 1459, 1571, 1699};
  constexpr std::array<size_t, 2> SMEAR_FRAMES = {523, 211};
  // Lengthened first, so that the loops read silence behind the dry sound while the echoes die
  // away. The tail holds some 40 rounds of the longest line, and 0.76^40 is far below SILENCE.
  channel.resize(channel.size() + FramesIn(ROOM_TAIL_SECONDS));
  Samples room(channel.size());
  for (size_t delay : ECHO_FRAMES) {
    Samples line(delay + spread);
    float damped = 0;
    for (size_t frame = 0; frame < room.size(); ++frame) {
      // The line is a ring: the slot still holds what was stored a full line length ago, and must
      // be read before it is overwritten.
      float& slot = line[frame % line.size()];
      room[frame] += slot / ECHO_FRAMES.size();
      // Keeps 0.6 of the new value and 0.4 of the old, a low-pass that makes high tones die sooner
      // with every round.
      damped = std::lerp(slot, damped, DAMPING);
      slot = channel[frame] + FEEDBACK * damped;
    }
  }
  for (size_t delay : SMEAR_FRAMES) {
    Samples line(delay + spread);
    for (size_t frame = 0; frame < room.size(); ++frame) {
      float& slot = line[frame % line.size()];
      const float input = room[frame] + SMEAR * slot;
      room[frame] = slot - SMEAR * input;
      slot = input;
    }
  }
  MixInto(channel, room, 0, amount);
}

// What still rings at the end sounds over the beginning, as it would on the second time round.
void FoldIntoLoop(Samples& channel, size_t frames) {
  // The remainder lets a tail longer than the loop wrap several times: with 100 frames, frame 250
  // lands on 50. A sound shorter than the loop is padded with silence by the resize.
  for (size_t frame = frames; frame < channel.size(); ++frame) channel[frame % frames] += channel[frame];
  channel.resize(frames);
}

float PeakOf(const Stereo& mix) {
  float peak = 0;
  for (const Samples& channel : mix)
    for (float sample : channel) peak = std::max(peak, std::abs(sample));
  return peak;
}

void EndInSilence(Stereo& mix) {
  size_t frames = mix[0].size();
  // Trims where both channels are quiet, so that they keep one length, which the interleaving in
  // WriteWave needs.
  while (frames > 0 && std::max(std::abs(mix[0][frames - 1]), std::abs(mix[1][frames - 1])) < SILENCE)
    --frames;
  for (Samples& channel : mix) {
    channel.resize(frames);
    // Fades the last 10 ms, 441 frames, down to exactly 0 in the final one, so that the cut makes
    // no click.
    for (size_t frame = 0; frame < frames; ++frame)
      channel[frame] *= static_cast<float>(SmoothRise(TimeOf(frames - 1 - frame) / CLOSING_FADE_SECONDS));
  }
}

}  // namespace

Stereo Synthesise(const Recipe& recipe) {
  constexpr size_t EAR_SPREAD_FRAMES = 31;
  Stereo mix;
  for (const Track& track : recipe.Tracks) AddTrack(mix, track);
  for (size_t ear = 0; ear < mix.size(); ++ear) {
    // The room comes before the folding so that its echoes, too, carry over the seam of a loop.
    if (recipe.Room > 0) AddRoom(mix[ear], recipe.Room, ear * EAR_SPREAD_FRAMES);
    if (recipe.LoopSeconds > 0) FoldIntoLoop(mix[ear], FramesIn(recipe.LoopSeconds));
  }
  const float peak = PeakOf(mix);
  if (peak <= 0 || !std::isfinite(peak)) throw std::runtime_error(recipe.Name + ": makes no sound");
  // Measured after room and folding, since both change the level. A peak of -9 decibels puts the
  // loudest sample at about 0.355; one gain for both channels keeps the balance between them.
  const auto gain = static_cast<float>(std::pow(10, recipe.PeakDecibels / 20)) / peak;
  for (Samples& channel : mix)
    for (float& sample : channel) sample *= gain;
  // A loop is left alone, because trimming or fading it would break the seam and its length.
  if (recipe.LoopSeconds <= 0) EndInSilence(mix);
  return mix;
}

}  // namespace Tools::Sounds
