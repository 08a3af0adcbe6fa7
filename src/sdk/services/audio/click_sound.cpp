#include "sdk/services/audio/click_sound.h"

#include "engine/ui/button.h"
#include "sdk/services/audio/audio_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ClickSound);

void ClickSound::Describe(Fields<ClickSound>& fields) {
  fields.Optional("Sound", &ClickSound::Sound).RefersTo("sound");
}

void ClickSound::OnCreate() {
  // Not only while enabled: the click's own action may have hidden the button already.
  if (const Ref<Button> button = Get<Button>())
    Listen(button->OnClick, [this] { AudioManager::Play(Sound); });
}

}  // namespace KolbrinSdk
