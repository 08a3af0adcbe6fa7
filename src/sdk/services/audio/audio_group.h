#pragma once

#include "sdk/services/audio/audio_events.h"

namespace KolbrinSdk {

class AudioElement;

// Elements that AudioManager plays one after another.
struct Playlist {
  static void Describe(Fields<Playlist>& fields);

  std::string Name = "playlist";
  std::vector<Ref<AudioElement>> Elements;
};

// A set of sounds that answers the requests carrying its id. The elements on its children join `Sfxs` or
// `Music` by their bus.
class AudioGroup final : public Component {
 public:
  using Elements = std::vector<Ref<AudioElement>>;

  static void Describe(Fields<AudioGroup>& fields);

  // Looking up, whatever the case of `audioName`

  // The voice to play; warns when there is no such sound.
  Ref<AudioElement> FindAudio(const std::string& audioName) const;
  Elements FindAudios(const std::string& audioName) const;
  // An idle voice, or else the one that has played longest.
  Ref<AudioElement> FindAudioVoiceReadyToPlay(const std::string& audioName) const;
  // The voice that has played longest.
  Ref<AudioElement> FindAudioVoiceReadyToStop(const std::string& audioName) const;
  Elements GetCurrentMusic() const;

  // Whole lists
  void StopAllMusic();
  void StopAllSFX();
  void StopAll();
  void PlayRandom(AudioBusEnum bus);

  // Editing
  void CreateAudio(const std::string& audioClip, bool music);
  void DeleteAudio(const std::string& audioName, bool music);
  void AddToPlaylist(Ref<AudioElement> audio);
  void RemoveFromPlaylist(Ref<AudioElement> audio);
  // Drops from the lists what is no longer a child, and from the playlist what is not music.
  void UpdateLists();

  bool DontDestroy = false;
  int Id = 0;
  std::shared_ptr<Playlist> GroupPlaylist = std::make_shared<Playlist>();
  bool OneMusicAtATime = false;
  Elements Sfxs;
  Elements Music;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play(const std::string& audioName, bool loop, int groupId);
  void PlayCustomVolume(const std::string& audioName, float customVolume, bool loop, int groupId);
  void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop, int groupId);
  void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
  void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
  void Pause(const std::string& audioName, int groupId);
  void Unpause(const std::string& audioName, int groupId);
  void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);
  void Stop(const std::string& audioName, int groupId);
  void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);
  void MuteBus(AudioBusEnum bus);
  void UnmuteBus(AudioBusEnum bus);
  void UpdateBusVolume();

  void GetBussesState();
  void AddVoices();
  Ref<AudioElement> FindOwn(const std::string& audioName, int groupId) const;
  Ref<AudioElement> MakeWayFor(const std::string& audioName, int groupId);
  bool ReplacesMusic(const Ref<AudioElement>& element) const;
  Elements& ListOf(AudioBusEnum bus) { return bus == AudioBusEnum::MUSIC ? Music : Sfxs; }
  Elements AllElements() const;

  bool _hasVoices = false;
};

}  // namespace KolbrinSdk
