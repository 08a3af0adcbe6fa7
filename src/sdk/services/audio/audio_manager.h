#pragma once

#include "sdk/core/loading/singleton.h"
#include "sdk/services/audio/audio_events.h"

namespace KolbrinSdk {

class AudioElement;
class AudioGroup;
struct Playlist;

// Plays sounds by name and group id, and owns the two buses, whose switches persist on the device. It must
// be enabled before the groups.
//
// Requests are static and go to whichever group listens, so they are safe with no audio in the scene.
class AudioManager final : public Singleton<AudioManager> {
 public:
  static void Describe(Fields<AudioManager>& fields);

  // Requests
  static void Play(const std::string& audioName, bool loop = false, int groupId = 0);
  static void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
  // A volume above 0 replaces the sound's own.
  static void PlayCustomVolume(const std::string& audioName, float volume, bool loop, int groupId);
  static void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop,
                               int groupId);
  static void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
  static void Pause(const std::string& audioName, int groupId);
  static void Unpause(const std::string& audioName, int groupId);
  static void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);
  static void Stop(const std::string& audioName, int groupId);
  static void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);

  // Buses. `save` also stores the switch in the device preferences.
  void MuteBus(AudioBusEnum bus, bool save) { SwitchBus(bus, false, save); }
  void UnmuteBus(AudioBusEnum bus, bool save) { SwitchBus(bus, true, save); }
  bool MusicBusOn() const { return _musicBusOn; }
  bool SfxBusOn() const { return _sfxBusOn; }
  bool IsBusOn(AudioBusEnum bus) const { return bus == AudioBusEnum::MUSIC ? _musicBusOn : _sfxBusOn; }
  // "MusicBusOn" or "SfxBusOn"
  static const char* SwitchKey(AudioBusEnum bus);

  // Silence for the length of a video. Nothing is stored, and each bus returns to the state it had.
  void SilenceBuses();
  void RestoreBuses();

  // Playlists: each loops until it is stopped or another is played.
  void PlayPlaylist(const std::string& playlistName);
  void StopPlaylist();

  // For the groups
  bool AddAudioGroup(Ref<AudioGroup> group);
  bool RemoveAudioGroup(Ref<AudioGroup> group);
  void LoadPlaylist(const std::shared_ptr<Playlist>& playlist);
  void UnloadPlaylist(const std::shared_ptr<Playlist>& playlist);
  // Every voice of that name, in all groups.
  std::vector<Ref<AudioElement>> GetAudioElements(const std::string& name) const;

  float MusicBusVolume = 1;
  float SfxBusVolume = 1;

 private:
  void OnEnable() override;
  void SwitchBus(AudioBusEnum bus, bool on, bool save);
  Routine RunPlaylist(std::shared_ptr<Playlist> playlist);

  bool _musicBusOn = true;
  bool _sfxBusOn = true;
  std::vector<AudioBusEnum> _silencedBuses;
  std::vector<std::shared_ptr<Playlist>> _playlists;
  Ref<AudioElement> _currentMusic;
  RoutineHandle _playPlaylistCo;
  std::vector<Ref<AudioGroup>> _audioGroups;
};

}  // namespace KolbrinSdk
