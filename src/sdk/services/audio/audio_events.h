#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

enum class AudioBusEnum { SFX, MUSIC };

// A listener point, for a sound that grows fainter with distance.
struct AudioTarget3D {
  static void Describe(Fields<AudioTarget3D>& fields);

  Ref<Node> SoundSourcePosition;
  Ref<Node> TargetPosition;
  Vec3 Position{0};    // The listener, when there is no TargetPosition.
  float Distance = 0;  // Where the volume reaches 0.
  float Area = 0;
};

// The hub through which AudioManager's requests reach every enabled AudioGroup. The arguments are those of
// the manager's operation of the same name.
struct AudioEvents {
  static inline Event<std::string, bool, int> OnPlay;
  static inline Event<std::string, bool, int, float> OnPlayWithCrossfade;
  static inline Event<std::string, float, bool, int> OnPlayCustomVolume;
  static inline Event<std::string, AudioTarget3D, bool, int> OnPlayTargetVolume;
  static inline Event<std::string, int> OnPause;
  static inline Event<std::string, int> OnUnpause;
  static inline Event<std::string, int> OnStop;
  static inline Event<AudioBusEnum> OnMuteBus;
  static inline Event<AudioBusEnum> OnUnmuteBus;
  static inline Event<> OnUpdateBusVolume;
  static inline Event<std::string, int, float, float> OnFade;
  static inline Event<std::string, int, float, bool> OnPlayWithFadeIn;
  static inline Event<std::string, int, float> OnStopWithFadeOut;
};

}  // namespace KolbrinSdk
