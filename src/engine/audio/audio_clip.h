#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A sound that the build rendered: sounds/<key>.wav, 16-bit stereo. Its length is known at once; its
// samples go to the sound device a frame later, and without a device they are never read.
class AudioClip {
 public:
  static constexpr int CHANNELS = 2;

  static std::shared_ptr<AudioClip> Load(const std::string& key);

  const std::string& Name() const { return _name; }
  float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }
  int SampleRate() const { return _sampleRate; }
  bool IsLoaded() const { return _isLoaded; }

  // Left and right in turn.
  std::vector<int16_t> ReadSamples() const;

 private:
  std::string _name;
  std::filesystem::path _file;
  size_t _frames = 0;
  int _sampleRate = 0;
  bool _isLoaded = false;
};

}  // namespace Engine
