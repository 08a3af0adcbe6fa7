#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tools::Sounds {

// One sine of an instrument's tone. `Decay` is the time in which it falls to 1/e; 0 holds it.
struct Partial {
  double Ratio = 1;
  double Gain = 1;
  double Decay = 0;
};

// Band-passed noise whose centre moves through `Hertz` over the length of the note.
struct NoiseBand {
  double Gain = 1;
  std::vector<double> Hertz;
  double Sharpness = 1;
  double Decay = 0;
};

struct Wobble {
  double Hertz = 0;
  double Depth = 0;
};

struct Instrument {
  double Attack = 0.002;
  double Release = 0.05;
  std::vector<Partial> Partials;
  std::optional<NoiseBand> Noise;
  // Semitones that the pitch passes through, over `GlideSeconds` or else over the whole note.
  std::vector<double> Glide;
  double GlideSeconds = 0;
  Wobble Vibrato;  // Depth in semitones.
  Wobble Flutter;  // Depth as a share of the loudness.
};

struct Note {
  double Start = 0;
  double Seconds = 0;
  double Hertz = 0;
  double Gain = 1;
};

struct Track {
  Instrument Voice;
  double Pan = 0;
  std::vector<Note> Notes;
};

struct Recipe {
  std::string Name;
  double PeakDecibels = -9;
  double Room = 0;
  // Above 0 for a loop, whose tail is folded over its beginning.
  double LoopSeconds = 0;
  std::vector<Track> Tracks;
};

// Reads every sound of a recipe file. Throws std::runtime_error, naming the sound and what is wrong.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, const std::filesystem::path& instruments);

}  // namespace Tools::Sounds
