/*
 * Plays one clip through an AudioSource, with trimming, looping, fades and volume by distance. The
 * play methods store the loop flag first, because Restart reads it, perhaps frames later when the
 * clip had to load. Volumes are scaled by the bus volume from AudioManager. A fade and a direct
 * volume setting would compete for the same source, so starting playback ends a running fade.
 */
#include "sdk/services/audio/audio_element.h"

#include "sdk/services/audio/audio_manager.h"

namespace KolbrinSdk {
namespace {

constexpr float WHOLE_CLIP = 100;

}  // namespace

REGISTER_TYPE(AudioElement);

void AudioElement::Describe(Fields<AudioElement>& fields) {
  fields.Optional("Name", &AudioElement::Name)
      .Optional("Source", &AudioElement::Source)
      .Optional("Bus", &AudioElement::Bus)
      .Optional("Voices", &AudioElement::Voices)
      .Optional("Volume", &AudioElement::Volume)
      .Optional("TrimStartPercentage", &AudioElement::TrimStartPercentage)
      .Optional("TrimEndPercentage", &AudioElement::TrimEndPercentage);
}

void AudioElement::OnCreate() {
  if (Name.empty()) Name = Text::Lower(NodeName());
  if (!Source) Source = Get<AudioSource>();
  UpdateDuration();
}

void AudioElement::OnUpdate() {
  // With a sound position the volume is recomputed on every update, so it follows both moving
  // ends.
  if (_target && _target->SoundSourcePosition) Source->SetVolume(GetVolumeByDistance() * GetBusVolume());
}

void AudioElement::PlayAudio(bool loop) {
  _loop = loop;
  Play();
}

void AudioElement::PlayCustomVolume(float customVolume, bool loop) {
  _loop = loop;
  PlayWhenReady(customVolume, std::nullopt);
}

void AudioElement::PlayTargetVolume(const AudioTarget3D& target, bool loop) {
  _loop = loop;
  // The 0 means no custom volume: playback starts at the element's own volume until OnUpdate
  // applies the distance.
  PlayWhenReady(0, target);
}

void AudioElement::PlayWithFadeIn(float fadeTime, bool loop) {
  _loop = loop;
  // Silenced before the restart, so that the clip is not heard at its old volume before the fade
  // begins.
  Source->SetVolume(0);
  Restart();
  FadeSource(Volume * GetBusVolume(), fadeTime);
}

void AudioElement::PlayWhenReady(float customVolume, std::optional<AudioTarget3D> target) {
  if (!AudioIsReady()) {
    // A clip that is still loading is waited for; without a clip the request ends here.
    if (Source->Clip()) Start(WaitUntilLoaded());
    return;
  }
  // Storing an empty target also ends the distance control of an earlier 3D request.
  _target = std::move(target);
  _fadeTween.Kill();
  Source->SetVolume((customVolume > 0 ? customVolume : Volume) * GetBusVolume());
  Restart();
}

Routine AudioElement::WaitUntilLoaded() {
  do {
    co_await EndOfFrame();
  } while (!AudioIsReady());
  Play();
}

void AudioElement::Restart() {
  Source->Stop();
  // A clip of 10 seconds with a start trim of 20 begins at second 2.
  Source->Seek(ClipLength() * TrimStartPercentage / WHOLE_CLIP);
  Source->SetLooping(_loop);
  Source->Play();
}

void AudioElement::StopAudio() {
  _loop = false;
  Source->Stop();
}

void AudioElement::StopWithFadeOut(float fadeTime) {
  // The source stops when the fade has finished, not at the call.
  FadeSource(0, fadeTime).OnComplete([this] { StopAudio(); });
}

void AudioElement::Mute() {
  Source->SetVolume(0);
  Source->SetMuted(true);
}

void AudioElement::Unmute() {
  UpdateBusVolume();
  Source->SetMuted(false);
}

float AudioElement::GetBusVolume() const {
  const auto& manager = AudioManager::Instance;
  // Full volume when there is no manager to ask.
  if (!manager) return 1;
  return Bus == AudioBusEnum::MUSIC ? manager->MusicBusVolume : manager->SfxBusVolume;
}

Tween AudioElement::FadeSource(float volume, float seconds) {
  // One fade at a time: an older one would keep writing its own volume. Unscaled time lets the
  // fade run on while game time is slowed or paused.
  _fadeTween.Kill();
  _fadeTween =
      Animate(Source).Property(&AudioSource::Volume, &AudioSource::SetVolume, volume, seconds).Unscaled();
  return _fadeTween;
}

float AudioElement::GetVolumeByDistance() const {
  // Guards the division below.
  if (_target->Distance <= 0) return 0;
  const Vec3 listener = _target->TargetPosition ? _target->TargetPosition->Position() : _target->Position;
  // Falls off in a straight line: Volume 0.8 and Distance 10, heard from 4 away, give 0.8 * (1 -
  // 0.4) = 0.48.
  return Volume * (1 - glm::distance(_target->SoundSourcePosition->Position(), listener) / _target->Distance);
}

float AudioElement::UpdateDuration() {
  // An empty or reversed range is replaced by the whole clip, so Duration never comes from a
  // negative span.
  if (TrimEndPercentage <= TrimStartPercentage) {
    TrimStartPercentage = 0;
    TrimEndPercentage = WHOLE_CLIP;
  }
  OriginalDuration = ClipLength();
  // A clip of 10 seconds trimmed from 20 to 70 lasts 5 seconds.
  Duration = OriginalDuration * (TrimEndPercentage - TrimStartPercentage) / WHOLE_CLIP;
  return Duration;
}

}  // namespace KolbrinSdk
