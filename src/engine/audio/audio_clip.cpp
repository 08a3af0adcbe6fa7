/*
 * Loads wave files in two stages. Load reads and checks just the header, which is enough to give
 * the clip its length. A posted step then lets the audio output, if there is one, fetch the
 * samples through ReadSamples, and marks the clip as loaded.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>

#include "engine/assets/content.h"
#include "engine/assets/content_check.h"
#include "engine/audio/audio_output.h"
#include "engine/core.h"

namespace Engine {
namespace {

// The plain header that the sound builder writes.
struct WaveHeader {
  // The file's first bytes are read straight into this struct, so the order and size of its
  // members are the format. They add up to 44 bytes, each aligned without padding.
  char Riff[4];
  uint32_t FileBytes;
  char WaveFormat[8];
  uint32_t FormatBytes;
  uint16_t Encoding;
  uint16_t Channels;
  int32_t SampleRate;
  uint32_t BytesPerSecond;
  uint16_t FrameBytes;
  uint16_t SampleBits;
  char Data[4];
  uint32_t DataBytes;
};
// The file's numbers are little-endian and are used unconverted.
static_assert(std::endian::native == std::endian::little);

constexpr size_t FRAME_BYTES = AudioClip::CHANNELS * sizeof(int16_t);

std::string PathOf(const std::string& key) { return fmt::format("sounds/{}.wav", key); }
bool SoundExists(const std::string& key) { return Content::Exists(PathOf(key)); }

// Clips rely on these checks: a positive rate and at least one frame keep Length above zero, and
// "data" at its fixed place lets ReadSamples skip just the header. With 400 data bytes, the file
// must have at least 444.
bool IsUsable(const WaveHeader& header, uintmax_t fileBytes) {
  return std::string_view(header.Riff, 4) == "RIFF" && std::string_view(header.Data, 4) == "data" &&
         header.Channels == AudioClip::CHANNELS && header.FrameBytes == FRAME_BYTES &&
         header.SampleRate > 0 && header.DataBytes >= FRAME_BYTES &&
         sizeof header + header.DataBytes <= fileBytes;
}

}  // namespace

REGISTER_NAME_KIND("sound", SoundExists);

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& key) {
  const auto file = Content::Locate(PathOf(key));
  if (!file) throw DataError(fmt::format("There is no sound '{}'; add its recipe under content/sounds", key));
  WaveHeader header{};
  // A file shorter than the header leaves the remaining members zero, so IsUsable rejects it.
  std::ifstream(*file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  if (!IsUsable(header, std::filesystem::file_size(*file))) {
    throw DataError(fmt::format("{}: not a whole 16-bit stereo wave file", PathOf(key)));
  }

  auto clip = std::make_shared<AudioClip>();
  clip->_name = key;
  clip->_file = *file;
  // The division drops an incomplete last frame: 10 bytes give 2 frames of 4.
  clip->_frames = header.DataBytes / FRAME_BYTES;
  clip->_sampleRate = header.SampleRate;
  // The captured pointer keeps the clip alive until the step runs. The clip counts as loaded
  // without a device too, so nobody waits for sound that cannot come.
  LaunchOwner().Post([clip] {
    if (const auto output = Services::Find<AudioOutput>()) output->Prepare(*clip);
    clip->_isLoaded = true;
  });
  return clip;
}

std::vector<int16_t> AudioClip::ReadSamples() const {
  // The samples start as zeros, so a read that falls short leaves silence at the end.
  std::vector<int16_t> samples(_frames * CHANNELS);
  std::ifstream stream(_file, std::ios::binary);
  stream.seekg(sizeof(WaveHeader));
  stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(_frames * FRAME_BYTES));
  return samples;
}

}  // namespace Engine
