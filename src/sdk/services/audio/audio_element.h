#pragma once

#include "engine/audio/audio_source.h"
#include "sdk/services/audio/audio_events.h"

namespace KolbrinSdk {

// One voice of a sound: an audio source with a look-up name, a bus, a base volume, trims and fades. Fades
// run in real time.
class AudioElement final : public Component {
 public:
  static void Describe(Fields<AudioElement>& fields);

  // Starting. Before the clip has loaded the start waits, and then uses the element's own volume.
  void Play() { PlayWhenReady(0, std::nullopt); }
  void PlayAudio(bool loop);
  void PlayCustomVolume(float customVolume, bool loop);
  void PlayTargetVolume(const AudioTarget3D& target, bool loop);
  void PlayWithFadeIn(float fadeTime, bool loop);

  // Pausing and stopping
  void PauseAudio() { Source->Pause(); }
  void UnpauseAudio() { Source->Resume(); }
  void StopAudio();
  void StopWithFadeOut(float fadeTime);

  // Loudness
  void Mute();
  void Unmute();
  void UpdateBusVolume() { Source->SetVolume(Volume * GetBusVolume()); }
  // To `targetVolume` of the bus, whatever the element's own volume.
  void Fade(float targetVolume, float fadeTime) { FadeSource(GetBusVolume() * targetVolume, fadeTime); }
  float GetBusVolume() const;

  // The clip
  bool AudioIsReady() const { return Source->Clip() && Source->Clip()->IsLoaded(); }
  float GetCurrentTime() const { return Source->Position(); }
  // The length between the trims, which are reset when they leave nothing.
  float UpdateDuration();

  std::string Name;         // Lower case; the node's name unless given.
  Ref<AudioSource> Source;  // That of its node unless given.
  AudioBusEnum Bus = AudioBusEnum::SFX;
  int Voices = 1;
  float Volume = 1;
  float TrimStartPercentage = 0;
  float TrimEndPercentage = 100;
  float OriginalDuration = 0;
  float Duration = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void PlayWhenReady(float customVolume, std::optional<AudioTarget3D> target);
  Routine WaitUntilLoaded();
  void Restart();
  Tween FadeSource(float volume, float seconds);
  float GetVolumeByDistance() const;
  float ClipLength() const { return Source->Clip() ? Source->Clip()->Length() : 0; }

  bool _loop = false;
  std::optional<AudioTarget3D> _target;
  Tween _fadeTween;
};

}  // namespace KolbrinSdk
