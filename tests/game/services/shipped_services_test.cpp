/*
 * Plays the whole game with its own content and checks sound, settings, player id and the video
 * card as a player meets them. Each test starts once the arrival script has run, then mixes touch
 * scripts with direct looks at the managers.
 */
#include "engine/assets/content.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "platform/window/device.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/services/audio/audio_element.h"
#include "sdk/services/audio/audio_manager.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

class ShippedServicesTest : public GameTest {
 protected:
  ShippedServicesTest() { WaitForTheGame(); }

  void WaitForTheGame() { Play("include common/arrive.play"); }

  void OpenSettings() {
    PanelsEvents::ShowPanel("SettingsDialog", PanelBehavior::KeepActive);
    Play("until visible SettingsDialog/Music\nwait 1");
  }

  // Looks at the first element of that name only, and at(0) throws if there is none. Looked up on
  // each call, so it also works after a relaunch.
  static AudioSource& Voice(const std::string& name) {
    return *AudioManager::Instance->GetAudioElements(name).at(0)->Source;
  }
};

TEST_F(ShippedServicesTest, EverySoundIsInAGroupAndTheCampMusicPlays) {
  // A sound belongs to a group if the audio manager has an element under its file name without the
  // extension.
  for (const std::string& path : Content::List("sounds", ".wav")) {
    EXPECT_FALSE(AudioManager::Instance->GetAudioElements(Content::Stem(path)).empty()) << path;
  }
  Play("wait 4");
  const AudioSource& music = Voice("trig_idlestate_loop");
  EXPECT_TRUE(music.IsPlaying() && music.IsLooping() && !music.IsMuted());
  EXPECT_EQ(music.Volume(), 1);
}

TEST_F(ShippedServicesTest, TheSoundSwitchesActAtOnceAndSurviveARelaunch) {
  PanelsEvents::ShowPanel("SettingsDialog", PanelBehavior::KeepActive);
  Play("until visible SettingsDialog/Music");
  EXPECT_FALSE(Voice("sound_switch").IsPlaying()) << "opening the screen is no tap";
  Play("wait 1");
  Play("tap SettingsDialog/Music");
  EXPECT_TRUE(Voice("trig_idlestate_loop").IsMuted());
  EXPECT_FALSE(Voice("sound_switch").IsPlaying());
  // Off and on again, so the sounds end switched on. After the relaunch the music must still be
  // off and the sounds on, which shows that the two are saved separately.
  Play("tap SettingsDialog/Sounds\ntap SettingsDialog/Sounds");
  EXPECT_TRUE(Voice("sound_switch").IsPlaying());
  Play("tap SettingsDialog/Close\nuntil gone SettingsDialog/Music\nrelaunch");

  WaitForTheGame();
  EXPECT_TRUE(Voice("trig_idlestate_loop").IsMuted());
  OpenSettings();
  Play("expect state Flags/MusicBusOn false\nexpect state Flags/SfxBusOn true\ntap SettingsDialog/Music");
  EXPECT_FALSE(Voice("trig_idlestate_loop").IsMuted());
}

TEST_F(ShippedServicesTest, APlayerSeesAndCanCopyTheIdButSeesNoDeveloperButton) {
  OpenSettings();
  const std::string& id = PlayerManager::Instance->GetPlayerId();
  ASSERT_FALSE(id.empty());
  Play("expect text SettingsDialog/PlayerId " + id);
  Play(R"(expect gone SettingsDialog/Crash
          expect gone SettingsDialog/DeleteButton
          tap SettingsDialog/CopyId
          expect visible SettingsDialog/CopiedNote)");
  EXPECT_TRUE(Voice("button_click_ui").IsPlaying());
  EXPECT_EQ(Platform::Device::Current().Clipboard(), PlayerManager::Instance->GetPlayerId());
}

TEST_F(ShippedServicesTest, TheVideoCardCoversTheGameAndPaysOnlyWhenWatched) {
  OpenSettings();
  // Three rounds: closed with the button, left with back, and watched to the end. Only the last
  // may give the bonus, and back must close the card alone, not the settings beneath it.
  AdMultiplierManager::Instance->WatchAd();
  Play("wait 1\ntap VideoCard/Close\nwait 1");
  AdMultiplierManager::Instance->WatchAd();
  Play("wait 1\nback\nwait 1\nexpect gone VideoCard\nexpect visible SettingsDialog/Music");
  EXPECT_FALSE(AdMultiplierManager::Instance->IsAdBonusActive());

  AdMultiplierManager::Instance->WatchAd();
  Play("wait 1.5\nexpect text VideoCard/Seconds 4");
  // The settings are still open under the card, so the tap has to fail because something covers
  // them.
  EXPECT_ANY_THROW(Play("tap SettingsDialog/Music"));
  Play("until gone VideoCard");
  EXPECT_TRUE(AdMultiplierManager::Instance->IsAdBonusActive());
}

}  // namespace
}  // namespace Zund
