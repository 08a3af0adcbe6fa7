/*
 * Answers sound requests for one set of elements. Named requests arrive as static events, are
 * dropped unless they carry this group's id, and end in a call on a single voice, while bus events
 * act on a whole list. OnCreate sorts the child elements into Sfxs and Music, and OnEnable then
 * joins the manager, subscribes, clones the extra voices and applies the bus switches. Lookups,
 * bus changes and editing all work on those two lists, so an element missing from them cannot be
 * reached by name.
 */
#include "sdk/services/audio/audio_group.h"

#include "sdk/core/helpers/log_helper.h"
#include "sdk/services/audio/audio_element.h"
#include "sdk/services/audio/audio_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(AudioGroup);

void Playlist::Describe(Fields<Playlist>& fields) {
  fields.Optional("Name", &Playlist::Name).Optional("Elements", &Playlist::Elements);
}

// Sfxs and Music are not listed because OnCreate fills them from the children.
void AudioGroup::Describe(Fields<AudioGroup>& fields) {
  fields.Optional("DontDestroy", &AudioGroup::DontDestroy)
      .Optional("Id", &AudioGroup::Id)
      .Optional("GroupPlaylist", &AudioGroup::GroupPlaylist)
      .Optional("OneMusicAtATime", &AudioGroup::OneMusicAtATime);
}

void AudioGroup::OnCreate() {
  if (DontDestroy) GetNode()->KeepAcrossScenes();
  for (const auto& element : GetNode()->GetAllInChildren<AudioElement>(Search::All)) {
    ListOf(element->Bus).push_back(element);
  }
}

void AudioGroup::OnEnable() {
  // With no manager the group still subscribes below, since the events are static and need no
  // instance.
  if (const auto& manager = AudioManager::Instance) {
    manager->AddAudioGroup(this);
    manager->LoadPlaylist(GroupPlaylist);
  }
  ListenWhileEnabled(AudioEvents::OnPlay, &AudioGroup::Play);
  ListenWhileEnabled(AudioEvents::OnPlayCustomVolume, &AudioGroup::PlayCustomVolume);
  ListenWhileEnabled(AudioEvents::OnPlayTargetVolume, &AudioGroup::PlayTargetVolume);
  ListenWhileEnabled(AudioEvents::OnPlayWithFadeIn, &AudioGroup::PlayWithFadeIn);
  ListenWhileEnabled(AudioEvents::OnPlayWithCrossfade, &AudioGroup::PlayWithCrossfade);
  ListenWhileEnabled(AudioEvents::OnPause, &AudioGroup::Pause);
  ListenWhileEnabled(AudioEvents::OnUnpause, &AudioGroup::Unpause);
  ListenWhileEnabled(AudioEvents::OnFade, &AudioGroup::Fade);
  ListenWhileEnabled(AudioEvents::OnStop, &AudioGroup::Stop);
  ListenWhileEnabled(AudioEvents::OnStopWithFadeOut, &AudioGroup::StopWithFadeOut);
  ListenWhileEnabled(AudioEvents::OnMuteBus, &AudioGroup::MuteBus);
  ListenWhileEnabled(AudioEvents::OnUnmuteBus, &AudioGroup::UnmuteBus);
  ListenWhileEnabled(AudioEvents::OnUpdateBusVolume, &AudioGroup::UpdateBusVolume);
  // The voices come before the bus states, so that the clones are in the lists when a bus is
  // muted.
  AddVoices();
  GetBussesState();
}

void AudioGroup::OnDisable() {
  if (const auto& manager = AudioManager::Instance) {
    manager->RemoveAudioGroup(this);
    manager->UnloadPlaylist(GroupPlaylist);
  }
}

void AudioGroup::GetBussesState() {
  for (const AudioBusEnum bus : {AudioBusEnum::MUSIC, AudioBusEnum::SFX}) {
    // A missing manager counts as both buses on. Otherwise this reads switches that the manager
    // loaded in its own OnEnable, which is why it has to be enabled first.
    if (!AudioManager::Instance || AudioManager::Instance->IsBusOn(bus)) {
      UnmuteBus(bus);
    } else {
      MuteBus(bus);
    }
  }
}

void AudioGroup::AddVoices() {
  // Voices are cloned once in the group's life. Without the flag, each later enabling would clone
  // them again.
  if (std::exchange(_hasVoices, true)) return;
  // AllElements returns a copy, so the push_back below does not disturb this loop, and the clones,
  // which carry the same Voices count, are not cloned in turn.
  for (const auto& element : AllElements()) {
    if (element->Voices < 2) continue;
    const Ref<Node> original = element->GetNode();
    original->SetAsLastSibling();
    for (int voice = 2; voice <= element->Voices; ++voice) {
      const Ref<Node> copy = original->Clone(GetNode());
      copy->SetName(fmt::format("{} Voice[{}]", original->Name(), voice));
      ListOf(element->Bus).push_back(copy->Get<AudioElement>());
    }
    // The original is renamed last because the copies build their names from its plain name. With
    // Voices at 3, "shot" becomes "shot Voice[1]" beside "shot Voice[2]" and "shot Voice[3]".
    original->SetName(fmt::format("{} Voice[1]", original->Name()));
  }
}

AudioGroup::Elements AudioGroup::AllElements() const {
  Elements all = Sfxs;
  all.insert(all.end(), Music.begin(), Music.end());
  return all;
}

Ref<AudioElement> AudioGroup::FindAudio(const std::string& audioName) const {
  const Elements voices = FindAudios(audioName);
  if (voices.empty()) {
    LogHelper::LogWarning(fmt::format("Audio \"{}\" not found", audioName));
    return nullptr;
  }
  // The first match decides: a count above 1 means there are clones to choose from, otherwise the
  // sound has this one voice and it is returned even while playing.
  return voices.front()->Voices > 1 ? FindAudioVoiceReadyToPlay(audioName) : voices.front();
}

// Only the request is lowered, so "Jump" finds an element named "jump", and element names have to
// be in lower case already. Sound effects come before music in the result, and null entries are
// dropped.
AudioGroup::Elements AudioGroup::FindAudios(const std::string& audioName) const {
  const std::string key = Text::Lower(audioName);
  Elements voices = AllElements();
  std::erase_if(voices, [&](const auto& element) { return !element || element->Name != key; });
  return voices;
}

// Position 0 counts as idle, so a voice paused midway is not. When every voice is busy, the one
// furthest into its clip is reused.
Ref<AudioElement> AudioGroup::FindAudioVoiceReadyToPlay(const std::string& audioName) const {
  const auto idle =
      FirstWhere(FindAudios(audioName), [](const auto& voice) { return voice->GetCurrentTime() == 0; });
  return idle ? idle : FindAudioVoiceReadyToStop(audioName);
}

Ref<AudioElement> AudioGroup::FindAudioVoiceReadyToStop(const std::string& audioName) const {
  Ref<AudioElement> longest;
  for (const auto& voice : FindAudios(audioName)) {
    // On a tie the later voice wins: positions 2, 5 and 5 give the third. The result is null when
    // the name has no voice.
    if (!longest || voice->GetCurrentTime() >= longest->GetCurrentTime()) longest = voice;
  }
  return longest;
}

AudioGroup::Elements AudioGroup::GetCurrentMusic() const {
  Elements playing = Music;
  std::erase_if(playing, [](const auto& element) { return !element->Source->IsPlaying(); });
  return playing;
}

// The id is compared first, so that a group that was not addressed does not log a warning for a
// sound it lacks. Groups sharing an id all answer.
Ref<AudioElement> AudioGroup::FindOwn(const std::string& audioName, int groupId) const {
  return groupId == Id ? FindAudio(audioName) : nullptr;
}

bool AudioGroup::ReplacesMusic(const Ref<AudioElement>& element) const {
  return element && OneMusicAtATime && element->Bus == AudioBusEnum::MUSIC;
}

// The lookup comes before the stop, so an unknown name or another group's id leaves the current
// music playing. The voice is also chosen by the positions it had before everything was stopped.
Ref<AudioElement> AudioGroup::MakeWayFor(const std::string& audioName, int groupId) {
  const auto element = FindOwn(audioName, groupId);
  if (ReplacesMusic(element)) StopAllMusic();
  return element;
}

void AudioGroup::Play(const std::string& audioName, bool loop, int groupId) {
  if (const auto element = MakeWayFor(audioName, groupId)) element->PlayAudio(loop);
}

void AudioGroup::PlayCustomVolume(const std::string& audioName, float customVolume, bool loop, int groupId) {
  if (const auto element = MakeWayFor(audioName, groupId)) element->PlayCustomVolume(customVolume, loop);
}

void AudioGroup::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop,
                                  int groupId) {
  if (const auto element = MakeWayFor(audioName, groupId)) element->PlayTargetVolume(target, loop);
}

void AudioGroup::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
  if (const auto element = MakeWayFor(audioName, groupId)) element->PlayWithFadeIn(fadeTime, loop);
}

void AudioGroup::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                   float crossfadeTime) {
  const auto element = FindOwn(audioName, groupId);
  // MakeWayFor is not used here because it would cut the old music at once. Instead the music that
  // is playing fades out over the same time as the new element fades in.
  if (ReplacesMusic(element)) {
    for (const auto& playing : GetCurrentMusic()) playing->StopWithFadeOut(crossfadeTime);
  }
  if (element) element->PlayWithFadeIn(crossfadeTime, loop);
}

void AudioGroup::Pause(const std::string& audioName, int groupId) {
  if (const auto element = FindOwn(audioName, groupId)) element->PauseAudio();
}

void AudioGroup::Unpause(const std::string& audioName, int groupId) {
  if (const auto element = FindOwn(audioName, groupId)) element->UnpauseAudio();
}

void AudioGroup::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
  if (const auto element = FindOwn(audioName, groupId)) element->Fade(targetVolume, fadeTime);
}

void AudioGroup::Stop(const std::string& audioName, int groupId) {
  if (groupId != Id) return;
  // FindAudio would prefer an idle voice, so the stop looks for the one furthest along. One
  // request stops one voice, and an unknown name passes without a warning.
  if (const auto voice = FindAudioVoiceReadyToStop(audioName)) voice->StopAudio();
}

void AudioGroup::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
  if (groupId != Id) return;
  if (const auto voice = FindAudioVoiceReadyToStop(audioName)) voice->StopWithFadeOut(fadeTime);
}

void AudioGroup::MuteBus(AudioBusEnum bus) {
  for (const auto& element : ListOf(bus)) element->Mute();
}

void AudioGroup::UnmuteBus(AudioBusEnum bus) {
  for (const auto& element : ListOf(bus)) element->Unmute();
}

// Each source is set from its element's own volume, which replaces a custom or faded volume. An
// element at 0.5 on a bus at 0.8 gets 0.4.
void AudioGroup::UpdateBusVolume() {
  for (const auto& element : AllElements()) element->UpdateBusVolume();
}

void AudioGroup::StopAllMusic() {
  for (const auto& element : Music) element->StopAudio();
}

void AudioGroup::StopAllSFX() {
  for (const auto& element : Sfxs) element->StopAudio();
}

void AudioGroup::StopAll() {
  StopAllSFX();
  StopAllMusic();
}

// The element is started directly, without MakeWayFor, so OneMusicAtATime has no effect here.
void AudioGroup::PlayRandom(AudioBusEnum bus) {
  const Elements& list = ListOf(bus);
  if (list.empty()) return;
  if (const auto drawn = list[Random::Int(0, Count(list))]) drawn->PlayAudio(false);
}

void AudioGroup::CreateAudio(const std::string& audioClip, bool music) {
  Elements& list = music ? Music : Sfxs;
  const auto playsClip = [&](const auto& element) {
    return element->Source->Clip() && element->Source->Clip()->Name() == audioClip;
  };
  // A clip is added once per list, so the same clip can still exist both as music and as a sound
  // effect.
  if (std::ranges::any_of(list, playsClip)) return;

  const Ref<Node> node = Node::Create(Text::Lower(audioClip), GetNode());
  // The source goes onto the node before the element, which takes the source of its node. The
  // node's lower-case name is the form that FindAudios compares with.
  node->Add<AudioSource>()->SetClip(audioClip);
  list.push_back(node->Add<AudioElement>());
  list.back()->Bus = music ? AudioBusEnum::MUSIC : AudioBusEnum::SFX;
}

void AudioGroup::DeleteAudio(const std::string& audioName, bool music) {
  Elements& list = music ? Music : Sfxs;
  const auto found = FirstWhere(list, [&](const auto& element) { return element->Name == audioName; });
  if (!found) return;
  // The element leaves the list before its node is destroyed, so that later requests and bus
  // changes no longer reach it.
  RemoveFirst(list, found);
  found->StopAudio();
  found->GetNode()->Destroy();
}

// The manager holds the same Playlist object, so an edit also reaches a playlist that is running.
// Duplicates are kept: an element added twice plays twice a round, and each removal takes out one
// entry.
void AudioGroup::AddToPlaylist(Ref<AudioElement> audio) { GroupPlaylist->Elements.push_back(audio); }

void AudioGroup::RemoveFromPlaylist(Ref<AudioElement> audio) { RemoveFirst(GroupPlaylist->Elements, audio); }

void AudioGroup::UpdateLists() {
  const Elements children = GetNode()->GetAllInChildren<AudioElement>(Search::All);
  const auto hasLeft = [&](const auto& element) { return !Contains(children, element); };
  std::erase_if(Sfxs, hasLeft);
  std::erase_if(Music, hasLeft);
  // This runs after Music has been pruned, so an element that left the children drops out of the
  // playlist too. New children are not picked up here.
  std::erase_if(GroupPlaylist->Elements, [&](const auto& element) { return !Contains(Music, element); });
}

}  // namespace KolbrinSdk
