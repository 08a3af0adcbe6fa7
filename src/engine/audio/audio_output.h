#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

// The sound device. The host binds one as a service; without it, sources keep their state and stay silent.
// Only one exists at a time.
class AudioOutput {
 public:
  static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

  // One sound that the device is mixing, from its construction to its destruction.
  class Voice {
   public:
    Voice(std::shared_ptr<AudioOutput> output, const AudioClip& clip, float fromSeconds);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void SetGain(float gain);
    void SetLooping(bool looping);
    void Play();

   private:
    std::shared_ptr<AudioOutput> _output;
    unsigned _source = 0;
  };

  // The system's default device. Null, after a warning, when there is none.
  static std::shared_ptr<AudioOutput> OpenDevice();
  // A device that plays into Render, so that a test can hear the mix.
  static std::shared_ptr<AudioOutput> OpenLoopback();
  ~AudioOutput();

  // The next stretch of a loopback device's mix: left and right in turn.
  std::vector<int16_t> Render(double seconds);

  // Hands a clip's samples to the device, unless it has them.
  void Prepare(const AudioClip& clip) { BufferOf(clip); }

 private:
  struct Device;

  explicit AudioOutput(std::unique_ptr<Device> device);
  static std::shared_ptr<AudioOutput> Begin(std::unique_ptr<Device> device, const int* attributes);
  unsigned BufferOf(const AudioClip& clip);

  std::unique_ptr<Device> _device;
  std::map<std::string, unsigned> _buffers;
};

}  // namespace Engine
