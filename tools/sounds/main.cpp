// Renders every sound of a recipe file to NAME.wav. The build runs it; docs/content.md has the format.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "recipe.h"
#include "synthesiser.h"

namespace Tools::Sounds {
namespace {

void Append(std::string& bytes, size_t value, int width) {
  // Low byte first, as a RIFF file wants it, and bits beyond `width` bytes are dropped: 44100
  // (0xAC44) in 4 bytes gives 44 AC 00 00.
  for (int index = 0; index < width; ++index) bytes.push_back(static_cast<char>(value >> (8 * index)));
}

void WriteWave(const std::filesystem::path& file, const Stereo& mix) {
  // HEADER_REST counts what lies between the size field and the samples: 4 for "WAVE", 8 + 16 for
  // the format block and 8 for the head of the data block.
  constexpr size_t FRAME_BYTES = 4, HEADER_REST = 36, FORMAT_BYTES = 16, PLAIN_SAMPLES = 1, SAMPLE_BITS = 16;
  const size_t dataBytes = mix[0].size() * FRAME_BYTES;
  std::string bytes = "RIFF";
  Append(bytes, HEADER_REST + dataBytes, 4);
  bytes += "WAVEfmt ";
  Append(bytes, FORMAT_BYTES, 4);
  Append(bytes, PLAIN_SAMPLES, 2);
  Append(bytes, mix.size(), 2);
  Append(bytes, SAMPLE_RATE, 4);
  Append(bytes, SAMPLE_RATE * FRAME_BYTES, 4);
  Append(bytes, FRAME_BYTES, 2);
  Append(bytes, SAMPLE_BITS, 2);
  bytes += "data";
  Append(bytes, dataBytes, 4);
  // Interleaves the channels, so both must be equally long. Samples must lie within -1 to 1, or
  // the cast to 16 bits wraps them round.
  for (size_t frame = 0; frame < mix[0].size(); ++frame) {
    for (const Samples& channel : mix)
      Append(bytes, static_cast<uint16_t>(std::lround(channel[frame] * INT16_MAX)), 2);
  }
  std::ofstream stream(file, std::ios::binary);
  // The flush is part of the test because a write may fail only there, and the stream's destructor
  // would not report it.
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace
}  // namespace Tools::Sounds

int main(int argc, char** argv) {
  using namespace Tools::Sounds;
  if (argc != 4) {
    std::cerr << "usage: " << argv[0] << " RECIPES INSTRUMENTS FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : ReadRecipes(argv[1], argv[2]))
      WriteWave(folder / (recipe.Name + ".wav"), Synthesise(recipe));
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
