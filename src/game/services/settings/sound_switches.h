#pragma once

#include "engine/ui/image.h"
#include "game/game.h"
#include "sdk/services/audio/audio_action.h"

namespace Zund {

// Switches one audio bus with the toggle on its node. The choice is kept in player data and on the device.
class SoundSwitch : public Component {
 public:
  static void Describe(Fields<SoundSwitch>& fields);

 protected:
  // `symbol` is the name of its sprites, less "_on" and "_off".
  SoundSwitch(AudioBusEnum bus, std::string symbol) : _bus(bus), _symbol(std::move(symbol)) {}

 private:
  void OnEnable() override;
  void SetButtonValue(bool value) { SetButtonValueInternal(value, true); }
  void SetButtonValueInternal(bool value, bool playSound);

  Ref<Image> buttonImage;
  Ref<Image> symbolImage;
  // Plays when the player switches the bus on.
  Ref<AudioAction> ToggleAudioAction;

  AudioBusEnum _bus;
  std::string _symbol;
};

class ToggleMusicButton final : public SoundSwitch {
 public:
  ToggleMusicButton() : SoundSwitch(AudioBusEnum::MUSIC, "icon_music") {}
};

class ToggleSfxButton final : public SoundSwitch {
 public:
  ToggleSfxButton() : SoundSwitch(AudioBusEnum::SFX, "icon_sfx") {}
};

}  // namespace Zund
