/*
 * Turns static calls into events for the groups, and keeps the state that outlives a single
 * request: the bus switches, the groups, their playlists and the running playlist. Requests touch
 * no instance, while bus and playlist calls need one. Playlists bypass the events and drive their
 * elements directly from a routine.
 */
#include "sdk/services/audio/audio_manager.h"

#include "platform/storage/preferences.h"
#include "sdk/services/audio/audio_element.h"
#include "sdk/services/audio/audio_group.h"

namespace KolbrinSdk {

REGISTER_TYPE(AudioManager);

void AudioManager::Describe(Fields<AudioManager>& fields) {
  fields.Optional("MusicBusVolume", &AudioManager::MusicBusVolume)
      .Optional("SfxBusVolume", &AudioManager::SfxBusVolume);
}

void AudioManager::OnEnable() {
  // A bus with nothing stored is on. No event is raised, because groups enabled afterwards read
  // the switches themselves.
  _musicBusOn = Platform::Preferences::GetInt(SwitchKey(AudioBusEnum::MUSIC), 1) == 1;
  _sfxBusOn = Platform::Preferences::GetInt(SwitchKey(AudioBusEnum::SFX), 1) == 1;
}

void AudioManager::Play(const std::string& audioName, bool loop, int groupId) {
  AudioEvents::OnPlay.Raise(audioName, loop, groupId);
}

void AudioManager::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                     float crossfadeTime) {
  AudioEvents::OnPlayWithCrossfade.Raise(audioName, loop, groupId, crossfadeTime);
}

void AudioManager::PlayCustomVolume(const std::string& audioName, float volume, bool loop, int groupId) {
  AudioEvents::OnPlayCustomVolume.Raise(audioName, volume, loop, groupId);
}

void AudioManager::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop,
                                    int groupId) {
  AudioEvents::OnPlayTargetVolume.Raise(audioName, target, loop, groupId);
}

void AudioManager::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
  AudioEvents::OnPlayWithFadeIn.Raise(audioName, groupId, fadeTime, loop);
}

void AudioManager::Pause(const std::string& audioName, int groupId) {
  AudioEvents::OnPause.Raise(audioName, groupId);
}

void AudioManager::Unpause(const std::string& audioName, int groupId) {
  AudioEvents::OnUnpause.Raise(audioName, groupId);
}

void AudioManager::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
  AudioEvents::OnFade.Raise(audioName, groupId, targetVolume, fadeTime);
}

void AudioManager::Stop(const std::string& audioName, int groupId) {
  AudioEvents::OnStop.Raise(audioName, groupId);
}

void AudioManager::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
  AudioEvents::OnStopWithFadeOut.Raise(audioName, groupId, fadeTime);
}

// These names are the storage keys, so changing one loses the setting saved on devices.
const char* AudioManager::SwitchKey(AudioBusEnum bus) {
  return bus == AudioBusEnum::MUSIC ? "MusicBusOn" : "SfxBusOn";
}

// The switch is set before the event is raised, so listeners that ask IsBusOn see the new state,
// as do groups enabled later.
void AudioManager::SwitchBus(AudioBusEnum bus, bool on, bool save) {
  (bus == AudioBusEnum::MUSIC ? _musicBusOn : _sfxBusOn) = on;
  if (save) Platform::Preferences::SetInt(SwitchKey(bus), on ? 1 : 0);
  (on ? AudioEvents::OnUnmuteBus : AudioEvents::OnMuteBus).Raise(bus);
}

void AudioManager::SilenceBuses() {
  for (const AudioBusEnum bus : {AudioBusEnum::MUSIC, AudioBusEnum::SFX}) {
    // A bus that is already off is not recorded, so RestoreBuses leaves it off. With music off and
    // effects on, only SFX is silenced and later restored. A second call in a row records nothing
    // more.
    if (!IsBusOn(bus)) continue;
    _silencedBuses.push_back(bus);
    MuteBus(bus, false);
  }
}

void AudioManager::RestoreBuses() {
  // The list is emptied as it is taken, so a repeated restore does nothing.
  for (const AudioBusEnum bus : std::exchange(_silencedBuses, {})) UnmuteBus(bus, false);
}

void AudioManager::PlayPlaylist(const std::string& playlistName) {
  const auto playlist =
      FirstWhere(_playlists, [&](const auto& loaded) { return loaded->Name == playlistName; });
  // An unknown name returns before StopPlaylist, so the running playlist goes on. Among playlists
  // of the same name, the one loaded first is played.
  if (!playlist) return;
  StopPlaylist();
  _playPlaylistCo = Start(RunPlaylist(playlist));
}

void AudioManager::StopPlaylist() {
  if (_currentMusic) _currentMusic->StopAudio();
  _playPlaylistCo.Stop();
}

// The routine shares ownership of the playlist, which therefore stays alive after UnloadPlaylist.
Routine AudioManager::RunPlaylist(std::shared_ptr<Playlist> playlist) {
  for (size_t index = 0; !playlist->Elements.empty(); ++index) {
    // The size is read again at each step, so edits take effect during play. Three elements give
    // 0, 1, 2, 0; an emptied list or a null element ends the routine.
    _currentMusic = playlist->Elements[index % playlist->Elements.size()];
    if (!_currentMusic) co_return;
    _currentMusic->PlayAudio(false);
    // The element was started without looping, and the wait is its length between the trims,
    // measured anew each round.
    co_await Seconds(_currentMusic->UpdateDuration());
  }
}

bool AudioManager::AddAudioGroup(Ref<AudioGroup> group) {
  if (!Contains(_audioGroups, group)) _audioGroups.push_back(group);
  return true;
}

bool AudioManager::RemoveAudioGroup(Ref<AudioGroup> group) {
  RemoveFirst(_audioGroups, group);
  return true;
}

void AudioManager::LoadPlaylist(const std::shared_ptr<Playlist>& playlist) {
  // Playlists are compared by pointer, not by name.
  if (!Contains(_playlists, playlist)) _playlists.push_back(playlist);
}

void AudioManager::UnloadPlaylist(const std::shared_ptr<Playlist>& playlist) {
  RemoveFirst(_playlists, playlist);
}

// Voices come in the order in which the groups registered, and disabled groups are left out
// because OnDisable removes them.
std::vector<Ref<AudioElement>> AudioManager::GetAudioElements(const std::string& name) const {
  std::vector<Ref<AudioElement>> elements;
  for (const Ref<AudioGroup>& group : _audioGroups) {
    std::ranges::copy(group->FindAudios(name), std::back_inserter(elements));
  }
  return elements;
}

}  // namespace KolbrinSdk
