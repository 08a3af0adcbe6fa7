#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core.h"

namespace Engine {

// Plays one clip. Its state follows the engine's unscaled clock, so it is the same with no sound device.
// It is silent in the background, and stops when it is disabled.
class AudioSource final : public Component {
 public:
  static void Describe(Fields<AudioSource>& fields);

  // Null when it has none.
  const std::shared_ptr<AudioClip>& Clip() const { return _clip.Get(); }
  void SetClip(std::string key);

  // Starts from the beginning, or from where a stopped source was told to Seek.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  // Seconds into the clip; exactly 0 when stopped or finished.
  float Position() const;
  void Seek(float seconds);

  // 0 to 1. Muting leaves the volume as it is.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool muted);
  bool IsLooping() const { return _isLooping; }
  void SetLooping(bool looping);

 private:
  enum class State { Stopped, Playing, Paused };

  void OnCreate() override { Clip(); }
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

  double Elapsed() const;
  void Enter(State state, double position);
  void StartVoice();
  void UpdateVoice();

  Asset<AudioClip> _clip;
  float _volume = 1;
  bool _isMuted = false;
  bool _isLooping = false;

  State _state = State::Stopped;
  // Where in the clip it was when it entered that state, and when that was.
  double _enteredAt = 0;
  double _enteredTime = 0;
  std::optional<AudioOutput::Voice> _voice;
};

}  // namespace Engine
