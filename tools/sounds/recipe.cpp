/*
 * Turns a JSON recipe file and a JSON instrument file into Recipe values. Each sound goes through
 * ReadRecipe and ReadTrack, which hands the instrument to ReadInstrument and the score to
 * ReadNotes. Beats become seconds and note names become hertz on the way, so what comes out no
 * longer depends on tempo or notation. Nothing is kept between calls, and every problem is thrown
 * as an exception that ends the whole read.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Tools::Sounds {
namespace {

using Json = nlohmann::json;

constexpr double CONCERT_PITCH = 440;
constexpr double ACCENT_GAIN = 1.4;
constexpr double SOFT_GAIN = 0.55;

Json ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  return Json::parse(stream, nullptr, true, /*ignore_comments=*/true);
}

// Optional fields are read with a default, so without this check a misspelt name would silently
// leave the default in force.
void RequireKnownFields(const Json& object, std::initializer_list<std::string_view> known) {
  for (const auto& field : object.items()) {
    if (std::ranges::find(known, field.key()) == known.end())
      throw std::runtime_error("unknown field \"" + field.key() + "\"");
  }
}

Wobble ReadWobble(const Json& instrument, const char* field) {
  // The zero depth of a default Wobble leaves the sound as it is. The test must come first, since
  // `[]` on a const object needs the key to exist.
  if (!instrument.contains(field)) return {};
  return {instrument[field].at(0), instrument[field].at(1)};
}

NoiseBand ReadNoise(const Json& json) {
  RequireKnownFields(json, {"gain", "hertz", "sharpness", "decay"});
  NoiseBand noise{json.value("gain", 1.0), json.at("hertz"), json.value("sharpness", 1.0),
                  json.value("decay", 0.0)};
  // AddNoise divides by a tuning that it derives from these values, and an empty list would count
  // as 0 hertz there.
  if (noise.Hertz.empty()) throw std::runtime_error("noise needs at least one value in \"hertz\"");
  return noise;
}

Instrument ReadInstrument(const Json& json) {
  RequireKnownFields(
      json, {"attack", "release", "partials", "noise", "glide", "glideSeconds", "vibrato", "flutter"});
  Instrument instrument;
  // The fallback is the member's own initial value, so the defaults live in the struct alone.
  instrument.Attack = json.value("attack", instrument.Attack);
  instrument.Release = json.value("release", instrument.Release);
  for (const Json& partial : json.value("partials", Json::array()))
    instrument.Partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
  if (json.contains("noise")) instrument.Noise = ReadNoise(json["noise"]);
  instrument.Glide = json.value("glide", instrument.Glide);
  instrument.GlideSeconds = json.value("glideSeconds", 0.0);
  instrument.Vibrato = ReadWobble(json, "vibrato");
  instrument.Flutter = ReadWobble(json, "flutter");
  return instrument;
}

// "C4", "F#3", "Bb5"; "x" is a hit of an instrument that has no pitch.
double PitchOf(const std::string& name) {
  if (name == "x") return CONCERT_PITCH;
  // A letter's position is its distance from C in semitones, with blanks for the black keys: C is
  // 0, E is 4, F is 5 and B is 11. A blank never matches, as steps are split at white space.
  constexpr std::string_view LETTERS = "C D EF G A B";
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !altered) || LETTERS.find(name[0]) == LETTERS.npos || !std::isdigit(name.back()))
    throw std::runtime_error("\"" + name + "\" is not a note");
  const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
  // Counts semitones from C0. "Bb5" gives 11 - 1 + 60 = 70, which is 13 above A4 (57), hence 440 *
  // 2^(13/12), about 932 hertz.
  const int semitone = static_cast<int>(LETTERS.find(name[0])) + alteration + 12 * (name.back() - '0');
  constexpr int CONCERT_SEMITONE = 9 + 12 * 4;
  return CONCERT_PITCH * std::exp2((semitone - CONCERT_SEMITONE) / 12.0);
}

// The steps of a line of notes. Bar lines take no time, but catch a miscounted bar.
std::vector<std::string> ReadSteps(const Json& notes) {
  // Every line gets a closing bar line here, so that its last bar is checked too. A line that
  // brings its own then ends in an empty bar and is refused.
  std::stringstream text;
  for (const Json& line : notes) text << line.get<std::string>() << " | ";
  std::vector<std::string> steps;
  size_t barLength = 0;
  size_t barStart = 0;
  for (std::string word; text >> word;) {
    if (word != "|") {
      steps.push_back(word);
      continue;
    }
    // The first bar with steps in it sets the length for the rest. After four steps in bar 1, a
    // bar of three throws with barStart 4, named as bar 4 / 4 + 1 = 2.
    if (barLength == 0) barLength = steps.size();
    if (steps.size() - barStart != barLength)
      throw std::runtime_error("bar " + std::to_string(barStart / barLength + 1) +
                               " differs from bar 1 in length");
    barStart = steps.size();
  }
  return steps;
}

void AddChord(std::vector<Note>& notes, std::string chord, Note note, double transposition) {
  // The mark comes after the last name but counts for the whole chord: "C4+E4!" plays both notes
  // at 1.4 times the gain. One mark is removed; a second would reach PitchOf and be refused.
  if (chord.ends_with('!') || chord.ends_with('?')) {
    note.Gain *= chord.back() == '!' ? ACCENT_GAIN : SOFT_GAIN;
    chord.pop_back();
  }
  std::stringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) {
    note.Hertz = PitchOf(name) * std::exp2(transposition / 12);
    notes.push_back(note);
  }
}

std::vector<Note> ReadNotes(const Json& track, double beatSeconds) {
  const std::vector<std::string> steps = ReadSteps(track.at("notes"));
  const double stepSeconds = track.value("step", 1.0) * beatSeconds;
  const double start = track.value("at", 0.0) * beatSeconds;
  std::vector<Note> notes;
  // `played` runs on through the repeats and sets the time, while `index` starts again with each
  // and picks the step.
  for (size_t played = 0; played < steps.size() * track.value("repeat", 1u); ++played) {
    const size_t index = played % steps.size();
    if (steps[index] == "." || steps[index] == "-") continue;
    // Each "-" lengthens the note before it, but not past the end of the line into the next
    // repeat. At tempo 120 with step 0.5, a step takes 0.25 s, so "C4 - -" sounds for 0.75 s.
    size_t held = 1;
    while (index + held < steps.size() && steps[index + held] == "-") ++held;
    const Note note{.Start = start + static_cast<double>(played) * stepSeconds,
                    .Seconds = static_cast<double>(held) * stepSeconds,
                    .Gain = track.value("gain", 1.0)};
    AddChord(notes, steps[index], note, track.value("transpose", 0.0));
  }
  return notes;
}

Track ReadTrack(const Json& json, const Json& instruments, double beatSeconds) {
  RequireKnownFields(json,
                     {"instrument", "with", "gain", "pan", "at", "step", "repeat", "transpose", "notes"});
  const std::string name = json.at("instrument");
  if (!instruments.contains(name)) throw std::runtime_error("unknown instrument \"" + name + "\"");
  // A copy, so that the changes in "with" stay with this track. A merge patch replaces whole lists
  // and removes fields set to null. ReadInstrument checks the merged result, which catches
  // misspelt names in "with" as well.
  Json instrument = instruments[name];
  instrument.merge_patch(json.value("with", Json::object()));
  return {ReadInstrument(instrument), json.value("pan", 0.0), ReadNotes(json, beatSeconds)};
}

Recipe ReadRecipe(const std::string& name, const Json& json, const Json& instruments) {
  RequireKnownFields(json, {"tempo", "peak", "room", "loopBeats", "tracks"});
  const double beatSeconds = 60 / json.value("tempo", 60.0);
  Recipe recipe;
  recipe.Name = name;
  recipe.PeakDecibels = json.value("peak", recipe.PeakDecibels);
  recipe.Room = json.value("room", 0.0);
  recipe.LoopSeconds = json.value("loopBeats", 0.0) * beatSeconds;
  for (const Json& track : json.at("tracks"))
    recipe.Tracks.push_back(ReadTrack(track, instruments, beatSeconds));
  return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, const std::filesystem::path& instruments) {
  const Json knownInstruments = ReadFile(instruments);
  const Json sounds = ReadFile(file);
  std::vector<Recipe> recipes;
  for (const auto& sound : sounds.items()) {
    try {
      recipes.push_back(ReadRecipe(sound.key(), sound.value(), knownInstruments));
    } catch (const std::exception& error) {
      // Adds the sound's name, which the functions below do not know. Errors from ReadFile arise
      // outside this block and go without one.
      throw std::runtime_error(sound.key() + ": " + error.what());
    }
  }
  return recipes;
}

}  // namespace Tools::Sounds
