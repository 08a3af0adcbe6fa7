/*
 * Keeps playback by the clock, so that it works the same without a sound device. The state, with
 * the position and time at which it was entered, tells where the clip is now. The voice is only
 * the audible side: Enter drops it on each change and, when playing, builds a new one from that
 * position.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/scene/application.h"

namespace Engine {

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Optional("clip", &AudioSource::_clip)
      .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("muted", &AudioSource::IsMuted, &AudioSource::SetMuted)
      .Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping);
}

void AudioSource::SetClip(std::string key) {
  // Comes first because IsPlaying uses the clip unchecked while the state is Playing, so the clip
  // must not change under it.
  Stop();
  _clip = Asset<AudioClip>(std::move(key));
}

void AudioSource::Play() {
  // A stopped source starts where Seek left it, or at 0 after Stop. One that is playing or paused
  // starts over.
  if (Clip() && IsActiveInHierarchy()) Enter(State::Playing, _state == State::Stopped ? _enteredAt : 0);
}

void AudioSource::Stop() { Enter(State::Stopped, 0); }

void AudioSource::Pause() {
  if (IsPlaying()) Enter(State::Paused, Position());
}

void AudioSource::Resume() {
  if (_state == State::Paused) Enter(State::Playing, _enteredAt);
}

bool AudioSource::IsPlaying() const {
  // The state stays Playing when a clip runs out, so its end shows only in this comparison.
  return _state == State::Playing && (_isLooping || Elapsed() < Clip()->Length());
}

float AudioSource::Position() const {
  if (_state == State::Paused) return static_cast<float>(_enteredAt);
  // fmod folds the rounds of a loop: 5 seconds into a 2-second clip is position 1.
  return IsPlaying() ? static_cast<float>(std::fmod(Elapsed(), Clip()->Length())) : 0;
}

void AudioSource::Seek(float seconds) {
  if (!Clip()) return;
  // Entering Playing again would revive a finished clip. As Stopped, it keeps the new position for
  // the next Play.
  const bool hasFinished = _state == State::Playing && !IsPlaying();
  Enter(hasFinished ? State::Stopped : _state, std::clamp(seconds, 0.0f, Clip()->Length()));
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  UpdateVoice();
}

void AudioSource::SetMuted(bool muted) {
  _isMuted = muted;
  UpdateVoice();
}

void AudioSource::SetLooping(bool looping) {
  // Forget the rounds played so far: they must neither end this one nor revive a finished clip.
  if (IsPlaying()) {
    // Set before the time, because Position still needs the old one. A 2-second clip that has
    // looped for 5 seconds goes on from 1 instead of ending at once.
    _enteredAt = Position();
    _enteredTime = Time::Unscaled();
  } else if (_state == State::Playing) {
    Stop();
  }
  _isLooping = looping;
  UpdateVoice();
}

void AudioSource::OnApplicationPause(bool paused) {
  // Only the voice goes; the state stays. On return a new voice starts at the clock's position, or
  // none if the clip has ended.
  _voice.reset();
  if (!paused) StartVoice();
}

double AudioSource::Elapsed() const { return _enteredAt + (Time::Unscaled() - _enteredTime); }

void AudioSource::Enter(State state, double position) {
  // All three are set before StartVoice, which works out the position from them.
  _state = state;
  _enteredAt = position;
  _enteredTime = Time::Unscaled();
  _voice.reset();
  if (state == State::Playing && !Application::Current().IsPaused()) StartVoice();
}

void AudioSource::StartVoice() {
  auto output = Services::Find<AudioOutput>();
  if (!output || !IsPlaying()) return;
  _voice.emplace(std::move(output), *Clip(), Position());
  // Gain and looping are applied before Play, so a muted source is not heard even briefly.
  UpdateVoice();
  _voice->Play();
}

void AudioSource::UpdateVoice() {
  if (!_voice) return;
  _voice->SetGain(_isMuted ? 0 : _volume);
  _voice->SetLooping(_isLooping);
}

}  // namespace Engine
