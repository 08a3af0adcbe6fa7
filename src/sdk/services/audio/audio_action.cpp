/*
 * Turns a component's template settings into one request to the AudioManager. The node's
 * life-cycle methods pass their trigger flags to SendIf, and a button can call SendEvent directly;
 * both ways end in the switch over EventAction. Which of the other fields matter depends on the
 * action chosen.
 */
#include "sdk/services/audio/audio_action.h"

#include "sdk/services/audio/audio_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(AudioAction);

void AudioAction::Describe(Fields<AudioAction>& fields) {
  // Templates refer to these names, so "AudioGruopId" has to keep its spelling here for existing
  // ones to load.
  fields.Optional("TargetName", &AudioAction::TargetName)
      .Optional("EventAction", &AudioAction::EventAction)
      .Optional("AudioGruopId", &AudioAction::AudioGruopId)
      .Optional("Loop", &AudioAction::Loop)
      .Optional("SaveBusState", &AudioAction::SaveBusState)
      .Optional("Target3D", &AudioAction::Target3D)
      .Optional("CustomVolume", &AudioAction::CustomVolume)
      .Optional("FadeTargetVolume", &AudioAction::FadeTargetVolume)
      .Optional("FadeTime", &AudioAction::FadeTime)
      .Optional("TriggerOnStart", &AudioAction::TriggerOnStart)
      .Optional("TriggerOnEnable", &AudioAction::TriggerOnEnable)
      .Optional("TriggerOnDisable", &AudioAction::TriggerOnDisable)
      .Optional("TriggerOnDestroy", &AudioAction::TriggerOnDestroy)
      .Optional("TriggerOnClick", &AudioAction::TriggerOnClick)
      .Action("SendEvent", &AudioAction::SendEvent);
}

// The manager is looked up once, so it has to exist before this component is created.
void AudioAction::OnCreate() { _manager = AudioManager::Instance; }

void AudioAction::SendIf(bool triggered) {
  if (triggered) SendEvent();
}

void AudioAction::SendEvent() {
  // Without a manager the request is dropped silently, including those that go through static
  // methods.
  if (!_manager) return;
  // Names are matched in lower case: AudioElement lowers a name that it takes from its node.
  const std::string name = Text::Lower(TargetName);
  using enum AudioEventActionEnum;
  switch (EventAction) {
    case PLAY:
      return AudioManager::Play(name, Loop, AudioGruopId);
    case PLAY_WITH_CROSSFADE:
      return AudioManager::PlayWithCrossfade(name, Loop, AudioGruopId, FadeTime);
    case PLAY_CUSTOM_VOLUME:
      return AudioManager::PlayCustomVolume(name, CustomVolume, Loop, AudioGruopId);
    case PLAY_TARGET_3D:
      return AudioManager::PlayTargetVolume(name, Target3D, Loop, AudioGruopId);
    case PLAY_AND_LOOP:
      // Loops whatever the Loop field says.
      return AudioManager::Play(name, true, AudioGruopId);
    case PLAY_PLAYLIST:
      return _manager->PlayPlaylist(name);
    case STOP_PLAYLIST:
      return _manager->StopPlaylist();
    case PAUSE:
      return AudioManager::Pause(name, AudioGruopId);
    case STOP:
      return AudioManager::Stop(name, AudioGruopId);
    case FADE:
      return AudioManager::Fade(name, AudioGruopId, FadeTargetVolume, FadeTime);
    case PLAY_WITH_FADEIN:
      // The last argument is fixed, so the Loop field has no effect on a fade-in.
      return AudioManager::PlayWithFadeIn(name, AudioGruopId, FadeTime, true);
    case STOP_WITH_FADEOUT:
      return AudioManager::StopWithFadeOut(name, AudioGruopId, FadeTime);
    case MUTE_SFX:
      // SaveBusState goes along with the four bus actions and plays no part in the others.
      return _manager->MuteBus(AudioBusEnum::SFX, SaveBusState);
    case UNMUTE_SFX:
      return _manager->UnmuteBus(AudioBusEnum::SFX, SaveBusState);
    case MUTE_MUSIC:
      return _manager->MuteBus(AudioBusEnum::MUSIC, SaveBusState);
    case UNMUTE_MUSIC:
      return _manager->UnmuteBus(AudioBusEnum::MUSIC, SaveBusState);
  }
}

}  // namespace KolbrinSdk
