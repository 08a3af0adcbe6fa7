#pragma once

#include "sdk/services/audio/audio_events.h"

namespace KolbrinSdk {

enum class AudioEventActionEnum {
  PLAY,
  PLAY_WITH_CROSSFADE,
  PLAY_CUSTOM_VOLUME,
  PLAY_TARGET_3D,
  PLAY_AND_LOOP,
  PLAY_PLAYLIST,
  STOP_PLAYLIST,
  PAUSE,
  STOP,
  FADE,
  PLAY_WITH_FADEIN,
  STOP_WITH_FADEOUT,
  MUTE_SFX,
  UNMUTE_SFX,
  MUTE_MUSIC,
  UNMUTE_MUSIC,
};

class AudioManager;

// Makes one audio request, set in its template, when told to or at a chosen moment of its node's life.
class AudioAction final : public Component {
 public:
  static void Describe(Fields<AudioAction>& fields);

  void SendEvent();

  std::string TargetName;
  AudioEventActionEnum EventAction = AudioEventActionEnum::PLAY;
  int AudioGruopId = 0;
  bool Loop = false;
  bool SaveBusState = false;
  AudioTarget3D Target3D;
  float CustomVolume = 0;
  float FadeTargetVolume = 0.5f;
  float FadeTime = 0.5f;
  bool TriggerOnStart = false;
  bool TriggerOnEnable = false;
  bool TriggerOnDisable = false;
  bool TriggerOnDestroy = false;
  bool TriggerOnClick = false;  // Only a note: a button has to name the action SendEvent.

 private:
  void OnCreate() override;
  void OnStart() override { SendIf(TriggerOnStart); }
  void OnEnable() override { SendIf(TriggerOnEnable); }
  void OnDisable() override { SendIf(TriggerOnDisable); }
  void OnDestroy() override { SendIf(TriggerOnDestroy); }
  void SendIf(bool triggered);

  Ref<AudioManager> _manager;
};

}  // namespace KolbrinSdk
