/*
 * Runs the audio manager, one group and its elements on simulated frames and checks which voices
 * play, how loud and from where. The fixture builds a group with one effect and two pieces of
 * music. Requests go in through AudioManager, the group or an action, and results are read off the
 * AudioSource of a voice. A clip has to arrive before it can sound, so tests that look right after
 * a request step a frame first.
 */
#include "platform/storage/preferences.h"
#include "sdk/services/audio/audio_action.h"
#include "sdk/services/audio/audio_element.h"
#include "sdk/services/audio/audio_group.h"
#include "sdk/services/audio/audio_manager.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {
namespace {

using enum AudioBusEnum;

class AudioTest : public EngineTest {
 protected:
  AudioTest() { BuildAudio(); }

  // The tests count on these numbers: three voices for ding, and the trims of calm and fast. A
  // test that relaunches must call this again, because the nodes end with the old application and
  // Group has to point at the new one.
  void BuildAudio() {
    Group = Build(R"({ "AudioManager": {}, "children": [
      { "name": "Group",
        "AudioGroup": { "Id": 2, "OneMusicAtATime": true, "GroupPlaylist": { "Elements": ["@calm", "@fast"] } },
        "children": [
          { "name": "ding", "AudioSource": { "clip": "all_tasks" }, "AudioElement": { "Voices": 3, "Volume": 0.8 } },
          { "name": "calm", "AudioSource": { "clip": "trig_idlestate_loop" },
            "AudioElement": { "Bus": "MUSIC", "TrimStartPercentage": 10, "TrimEndPercentage": 20 } },
          { "name": "fast", "AudioSource": { "clip": "trig_race_loop_v3" },
            "AudioElement": { "Bus": "MUSIC", "TrimEndPercentage": 10 } } ] } ] })")
                ->GetInChildren<AudioGroup>();
  }

  AudioSource& Voice(const std::string& name, int index = 0) {
    return *Manager().GetAudioElements(name).at(index)->Source;
  }
  AudioManager& Manager() { return *AudioManager::Instance; }

  Ref<AudioGroup> Group;
};

TEST_F(AudioTest, ARequestReachesOnlyItsGroupAndWaitsForTheClip) {
  AudioManager::Play("calm", false, 0);
  AudioManager::PlayCustomVolume("DING", 0.3f, true, 2);
  AudioManager::Play("Dong", false, 2);
  EXPECT_FALSE(Voice("ding").IsPlaying());
  Step(2);
  // This request named group 0, while the group here has Id 2.
  EXPECT_FALSE(Voice("calm").IsPlaying());
  EXPECT_TRUE(Voice("ding").IsPlaying());
  EXPECT_TRUE(Voice("ding").IsLooping());
  EXPECT_FLOAT_EQ(Voice("ding").Volume(), 0.8f);
  EXPECT_TRUE(Logged.Contains("Audio \"Dong\" not found"));
}

TEST_F(AudioTest, VoicesOverlapAndTheOldestGivesWay) {
  Group->SetEnabled(false);
  Group->SetEnabled(true);
  ASSERT_EQ(Manager().GetAudioElements("ding").size(), 3u);
  // Starts are three frames, or 0.1 s, apart and take voices 0, 1, 2 and then 0 again. At the end
  // voice 0 has just begun, voice 1 has run 0.2 s and voice 2 0.1 s.
  for (int start = 0; start < 4; ++start) {
    Step(3);
    AudioManager::Play("ding", false, 2);
  }
  EXPECT_EQ(Voice("ding", 0).Position(), 0);
  EXPECT_NEAR(Voice("ding", 1).Position(), 0.2, 0.001);
  EXPECT_NEAR(Voice("ding", 2).Position(), 0.1, 0.001);

  AudioManager::Stop("ding", 2);
  EXPECT_FALSE(Voice("ding", 1).IsPlaying());
  EXPECT_TRUE(Voice("ding", 0).IsPlaying() && Voice("ding", 2).IsPlaying());
}

TEST_F(AudioTest, MusicReplacesMusicAndCrossfadesInRealTime) {
  Step();
  Time::SetScale(0);
  AudioManager::Play("calm", true, 2);
  AudioManager::Play("ding", false, 2);
  AudioManager::PlayWithCrossfade("fast", true, 2, 1);
  RunFor(0.5);
  // Halfway through the one-second fade both pieces sound. Ding was started after calm and did not
  // stop it, since only music replaces music.
  EXPECT_TRUE(Voice("calm").IsPlaying());
  EXPECT_NEAR(Voice("calm").Volume() + Voice("fast").Volume(), 1, 0.01);
  EXPECT_LT(Voice("calm").Volume(), 0.5);
  RunFor(0.6);
  EXPECT_FALSE(Voice("calm").IsPlaying());

  AudioManager::StopWithFadeOut("calm", 2, 1);
  AudioManager::Play("calm", true, 2);
  EXPECT_FALSE(Voice("fast").IsPlaying());
  // Two seconds outlast the one-second fade-out, so a fade still pending would have silenced calm
  // by now.
  RunFor(2);
  EXPECT_TRUE(Voice("calm").IsPlaying()) << "a start ends the fade-out before it";
}

TEST_F(AudioTest, APlaylistLoopsThroughTheTrimmedParts) {
  Step();
  const float calmLength = Voice("calm").Clip()->Length();
  Manager().PlayPlaylist("playlist");
  // Trim values are positions in the clip, not amounts cut off: calm plays from 10 to 20 percent
  // and fast from 0 to 10. A tenth of calm's length plus 0.1 s later, fast is therefore about 0.1
  // s in.
  EXPECT_NEAR(Voice("calm").Position(), calmLength / 10, 0.001);
  RunFor(calmLength / 10 + 0.1);
  EXPECT_NEAR(Voice("fast").Position(), 0.1, 0.1);
  RunFor(Voice("fast").Clip()->Length() / 10);
  EXPECT_NEAR(Voice("calm").Position(), calmLength / 10, 0.2);
  Manager().StopPlaylist();
  RunFor(calmLength / 5);
  EXPECT_FALSE(Voice("calm").IsPlaying());
}

TEST_F(AudioTest, OnlyASavedSwitchOutlivesTheLaunchAndAVideoChangesNone) {
  Manager().MuteBus(SFX, true);
  Manager().SilenceBuses();
  Manager().SilenceBuses();
  EXPECT_TRUE(Voice("calm").IsMuted());
  // One restore undoes both calls to SilenceBuses, yet leaves off the bus that MuteBus had
  // switched off.
  Manager().RestoreBuses();
  EXPECT_FALSE(Voice("calm").IsMuted());
  EXPECT_FALSE(Manager().SfxBusOn());

  Manager().MuteBus(MUSIC, false);
  Relaunch();
  BuildAudio();
  EXPECT_FALSE(Voice("calm").IsMuted());
  EXPECT_TRUE(Voice("ding", 2).IsMuted());
}

TEST_F(AudioTest, ActionsPlayByDistanceFadeAndPause) {
  Step();
  const Ref<Node> bell = Build(R"({ "at": [0, 0, 5], "AudioAction": {
    "TargetName": "Calm", "EventAction": "PLAY_TARGET_3D", "AudioGruopId": 2, "TriggerOnEnable": true,
    "Target3D": { "SoundSourcePosition": "@", "Distance": 20 } } })");
  Step();
  // The bell is 5 units out with a reach of 20, and 1 - 5/20 is 0.75.
  EXPECT_FLOAT_EQ(Voice("calm").Volume(), 0.75f);

  const auto send = [action = bell->Get<AudioAction>()](AudioEventActionEnum request) {
    action->EventAction = request;
    action->SendEvent();
  };
  // No frame runs between the three requests, so the volume gets to 0.5 while the voice is already
  // paused.
  send(AudioEventActionEnum::PLAY_AND_LOOP);
  send(AudioEventActionEnum::FADE);
  send(AudioEventActionEnum::PAUSE);
  RunFor(1);
  EXPECT_FLOAT_EQ(Voice("calm").Volume(), 0.5f);
  EXPECT_FALSE(Voice("calm").IsPlaying());
  AudioManager::Unpause("calm", 2);
  EXPECT_TRUE(Voice("calm").IsPlaying());
}

TEST_F(AudioTest, EditingKeepsTheListsInStep) {
  Group->CreateAudio("wooosh", true);
  Group->CreateAudio("wooosh", true);
  ASSERT_EQ(Group->FindAudios("wooosh").size(), 1u);
  const Ref<AudioElement> added = Group->FindAudio("wooosh");
  added->TrimStartPercentage = 60;
  added->TrimEndPercentage = 40;
  // A start at 60 percent lies behind an end at 40, and the duration falls back to the whole clip.
  EXPECT_FLOAT_EQ(added->UpdateDuration(), added->Source->Clip()->Length());

  Group->AddToPlaylist(added);
  Group->DeleteAudio("calm", true);
  Group->DeleteAudio("fast", true);
  Step();
  Group->UpdateLists();
  EXPECT_EQ(Group->GroupPlaylist->Elements, AudioGroup::Elements{added});
  // With calm and fast deleted, one piece of music is left, which makes the random pick
  // predictable.
  Group->PlayRandom(MUSIC);
  EXPECT_EQ(Group->GetCurrentMusic(), AudioGroup::Elements{added});
  Group->StopAll();
  EXPECT_TRUE(Group->GetCurrentMusic().empty());
}

}  // namespace
}  // namespace KolbrinSdk
