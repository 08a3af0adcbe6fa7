/*
 * Asks for the sound and reports the step finished straight afterwards, within the same call.
 */
#include "game/services/audio/splash_screen_music.h"

#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(SplashScreenMusic);

void SplashScreenMusic::StartLoading() {
  AudioManager::Play("trig_finish_sting");
  FinishedLoading(true);
}

}  // namespace Zund
