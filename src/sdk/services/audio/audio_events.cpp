/*
 * Exposes the fields of a listener point by name, each optional, so that a target can give just a
 * position and a distance.
 */
#include "sdk/services/audio/audio_events.h"

namespace KolbrinSdk {

void AudioTarget3D::Describe(Fields<AudioTarget3D>& fields) {
  fields.Optional("SoundSourcePosition", &AudioTarget3D::SoundSourcePosition)
      .Optional("TargetPosition", &AudioTarget3D::TargetPosition)
      .Optional("Position", &AudioTarget3D::Position)
      .Optional("Distance", &AudioTarget3D::Distance)
      .Optional("Area", &AudioTarget3D::Area);
}

}  // namespace KolbrinSdk
