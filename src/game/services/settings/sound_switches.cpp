/*
 * Keeps a toggle, its two images, the saved flag and an audio bus in step. Both the opening of the
 * screen and a change of the toggle end in SetButtonValueInternal, which applies the value to all
 * but the toggle itself.
 */
#include "game/services/settings/sound_switches.h"

#include "engine/ui/toggle.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(ToggleMusicButton);
REGISTER_TYPE(ToggleSfxButton);

void SoundSwitch::Describe(Fields<SoundSwitch>& fields) {
  fields.Required("buttonImage", &SoundSwitch::buttonImage)
      .Required("symbolImage", &SoundSwitch::symbolImage)
      .Optional("ToggleAudioAction", &SoundSwitch::ToggleAudioAction);
}

void SoundSwitch::OnEnable() {
  const Ref<Toggle> toggle = Get<Toggle>();
  ListenWhileEnabled(toggle->OnValueChanged, &SoundSwitch::SetButtonValue);
  // The last argument is the fallback: a player with no saved choice starts with the bus on.
  const bool isOn = PlayerManager::Instance->GetFlag(AudioManager::SwitchKey(_bus),
                                                     GameModeManager::CurrentGameMode(), true);
  toggle->SetOn(isOn);
  // Called directly so that the images and the bus match the saved flag from the start, with
  // `playSound` false because the player has pressed nothing.
  SetButtonValueInternal(isOn, false);
}

void SoundSwitch::SetButtonValueInternal(bool value, bool playSound) {
  ZundSpriteManager::Load(buttonImage, "UI", value ? "button_blue" : "button_gray");
  // For "icon_music", true loads "icon_music_on" and false "icon_music_off".
  ZundSpriteManager::Load(symbolImage, "UI", _symbol + (value ? "_on" : "_off"));
  PlayerManager::Instance->SetFlag(AudioManager::SwitchKey(_bus), value, GameModeManager::CurrentGameMode());
  if (!value) return AudioManager::Instance->MuteBus(_bus, true);
  // The bus is opened before the event is sent, or a sound on this same bus would start muted.
  AudioManager::Instance->UnmuteBus(_bus, true);
  if (playSound && ToggleAudioAction) ToggleAudioAction->SendEvent();
}

}  // namespace Zund
