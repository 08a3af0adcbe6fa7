/*
 * Plays clips through one OpenAL device and context. Both ways of opening end in Begin, which
 * returns an output only once its context is current. Samples are uploaded into buffers kept by
 * clip name, and each Voice is a source attached to such a buffer. A Voice shares ownership of the
 * output, so the buffers and the context outlast it.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace Engine {

struct AudioOutput::Device {
  // The order matters: a context must not be current when it is destroyed, and a device can be
  // closed only after its contexts are gone. Either member may be null when opening stopped
  // halfway.
  ~Device() {
    if (Context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(Context);
    }
    if (Handle) alcCloseDevice(Handle);
  }

  ALCdevice* Handle = nullptr;
  ALCcontext* Context = nullptr;
};

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
  auto device = std::make_unique<Device>();
  device->Handle = alcOpenDevice(nullptr);
  return Begin(std::move(device), nullptr);
}

std::shared_ptr<AudioOutput> AudioOutput::OpenLoopback() {
  // Pairs of a key and a value, ended by 0. They ask for interleaved 16-bit stereo, which is what
  // Render's vector holds.
  constexpr int FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_SHORT_SOFT,
                            ALC_FREQUENCY,
                            LOOPBACK_SAMPLE_RATE,
                            0};
  auto device = std::make_unique<Device>();
  device->Handle = alcLoopbackOpenDeviceSOFT(nullptr);
  return Begin(std::move(device), FORMAT);
}

std::shared_ptr<AudioOutput> AudioOutput::Begin(std::unique_ptr<Device> device, const int* attributes) {
  // A missing handle leaves the context null, so both failures meet in the branch below, and the
  // unique_ptr releases whatever was opened.
  if (device->Handle) device->Context = alcCreateContext(device->Handle, attributes);
  if (!device->Context || !alcMakeContextCurrent(device->Context)) {
    Log::Warning("No sound device could be opened; the game runs without sound.");
    return nullptr;
  }
  // The constructor is private, which std::make_shared could not call.
  return std::shared_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

AudioOutput::~AudioOutput() {
  // This body runs before _device is destroyed, while the context that owns the buffers still
  // exists.
  for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

std::vector<int16_t> AudioOutput::Render(double seconds) {
  // OpenAL counts frames here, not samples: 0.5 seconds are 22050 frames, or 44100 values. A
  // fraction of a frame is dropped.
  const auto frames = static_cast<int>(seconds * LOOPBACK_SAMPLE_RATE);
  std::vector<int16_t> samples(static_cast<size_t>(frames) * AudioClip::CHANNELS);
  alcRenderSamplesSOFT(_device->Handle, samples.data(), frames);
  return samples;
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
  unsigned& buffer = _buffers[clip.Name()];
  // A new map entry starts at 0, which OpenAL never hands out as a buffer name, so 0 means not yet
  // uploaded. Clips of the same name share one buffer.
  if (buffer != 0) return buffer;
  const std::vector<int16_t> samples = clip.ReadSamples();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
  return buffer;
}

AudioOutput::Voice::Voice(std::shared_ptr<AudioOutput> output, const AudioClip& clip, float fromSeconds)
    : _output(std::move(output)) {
  alGenSources(1, &_source);
  // Uploads the samples now if Prepare has not yet done so, which makes a voice possible before
  // the clip counts as loaded.
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(_output->BufferOf(clip)));
  // The clips are already mixed for two ears.
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // On a source that is not playing yet, the offset takes effect with the next Play.
  alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
}

// Deleting a source also stops it. It happens before _output is released, while the context is
// still there.
AudioOutput::Voice::~Voice() { alDeleteSources(1, &_source); }

void AudioOutput::Voice::SetGain(float gain) { alSourcef(_source, AL_GAIN, gain); }

void AudioOutput::Voice::SetLooping(bool looping) { alSourcei(_source, AL_LOOPING, looping); }

void AudioOutput::Voice::Play() { alSourcePlay(_source); }

}  // namespace Engine
