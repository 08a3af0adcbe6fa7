/*
 * Checks videos, interstitials and banners from the request to the close, and the two production
 * bonuses that watched videos feed. AdsTest boots with two small tables, makes the managers and
 * records every close of a rewarded video in Closes. A test then asks for an ad, runs frames until
 * the card is gone, and compares Closes, the reported ad actions and the production factor. The
 * two bonus managers are loaded by the tests that need them, after AdsManager. The expected
 * seconds follow from the tables and from the 5 s countdown of the card.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/idle/modifiers/zund_modifiers_model.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "platform/ads/ad_card.h"
#include "platform/notifications/notification_center.h"
#include "platform/window/device.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/modifiers/generator_modifiers_model.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/ads/ad_bonus_manager.h"
#include "sdk/liveops/ads/ad_mediation_service.h"
#include "sdk/liveops/ads/ads_manager.h"
#include "sdk/services/audio/audio_manager.h"
#include "sdk/services/notifications/local_notifications_manager.h"
#include "tests/support/backend_test.h"

namespace Zund {
namespace {

using Platform::Fault;
using Platform::Request;
using testing::ElementsAre;

class AdsTest : public BackendTest {
 protected:
  AdsTest() {
    auto& units = Settings->AdsConfiguration->AdMediationAdsConfiguration;
    units.AndroidRewardedVideoAdUnitId = "video";
    units.AndroidInterstitialAdUnitId = "interstitial";
    // Read through AdBonusManager: three ads of 20 s stack up to 60 s, and the factor stays 1.5
    // however many are stacked.
    SetTable("ads", R"({"MaxAdsStacked": 3, "AdBonusDuration": 20, "AdBonusMultiplier": 1.5})");
    // Read through AdMultiplierManager: two ads of 60 s, a factor of 2, and a single reward, so
    // that a draw can end on nothing but Id 5.
    SetTable("ad_production_multiplier",
             R"({"MaxAdsStacked": 2, "AdBonusDuration": 60, "AdBonusMultiplier": 2, "Rewards": [
      {"Id": 5, "AdsNeeded": 2, "Probability": 1, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 10}}]})");
    Boot();
    MakeManagers();
  }

  // Kept apart from the constructor because a test that restarts the app has to make the managers
  // a second time.
  void MakeManagers() {
    Make<AudioManager>();
    Make<GeneratorModifiersModel>();
    Make<ZundModifiersModel>();
    Load<AdsManager>();
    LaunchOwner().Listen(AdsManager::OnRewardedVideoClosed, [this](bool paid) { Closes.push_back(paid); });
    Step(2);
  }

  AdsManager& Ads() { return *AdsManager::Instance; }
  bool IsVideoReady() { return Ads().IsAdAvailable(AdTypes::REWARDED_VIDEO); }
  // The bonus factor on production, which is 1 while no ad bonus runs.
  double Yield() { return GeneratorModifiersModel::Instance->AllGeneratorBonusMultiplierByGroup.Result(); }
  // Raises just the event that ends the offline catch-up, with nothing produced, since the bonuses
  // take effect on that event.
  void CatchUp() { ResourceGenerationManager::OnProcessOfflineFinished.Raise({}, 0); }

  // The two frames after the card has gone give the close events and the next load time to arrive
  // before a test compares anything.
  void WatchToTheEnd() {
    RunUntil([] { return !Scenes::FindFirst<Platform::AdCard>(); });
    Step(2);
  }

  // Asks for a video as a tap does, while the input of a frame is handled, in a frame that lasts that long.
  void AskAsATapDoes(double frameSeconds = Tools::FRAME_SECONDS) {
    Subscription asking;
    // The listener cancels itself first, so that one frame asks for one video. It refers to the
    // local subscription, which is why the frame has to run before this function returns.
    asking = LaunchOwner().Listen(Input::OnFrame(), [&] {
      asking.Cancel();
      Ads().ShowRewardedVideo("Shop");
    });
    App().Step(frameSeconds);
  }

  // A missing card gives a text instead of a null access, so that a failed comparison says what
  // was wrong.
  static std::string SecondsShown() {
    const auto card = Scenes::FindFirst<Platform::AdCard>();
    return card ? card->GetNode()->FindDeep("Seconds")->Get<Label>()->GetText() : "no card";
  }

  // "actionType" of every "AdAction" so far.
  std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    for (const Value& action : Analytics->Named("AdAction")) steps.push_back(action["actionType"].ToText());
    return steps;
  }

  // One entry for each close event, true when it pays. A video watched to its end leaves two, true
  // and then false as the card hides; an unpaid one leaves a single false.
  std::vector<bool> Closes;
};

TEST_F(AdsTest, AWatchedVideoPaysBeforeItHidesAndTheNextIsLoaded) {
  // With game time stopped the countdown still has to run out, so it may not depend on the time
  // scale.
  Time::SetScale(0);
  Ads().ShowRewardedVideo("Shop");
  EXPECT_FALSE(IsVideoReady());
  Step();
  // A click on the advert is reported but neither closes the card nor costs the reward, as the
  // paid close below shows.
  Scenes::FindFirst<Platform::AdCard>()->InvokeAction("Click", {});
  WatchToTheEnd();
  EXPECT_THAT(Closes, ElementsAre(true, false));
  EXPECT_THAT(Steps(), ElementsAre("started", "shown", "clicked", "closed", "closed"));
  EXPECT_TRUE(IsVideoReady());
}

TEST_F(AdsTest, TheBackKeyClosesTheVideoUnpaidAndNothingElse) {
  Ads().ShowRewardedVideo("Shop");
  Step();
  Input::FeedBack();
  Step();
  // The card has used up the key press, so no screen beneath it may react to the same press.
  EXPECT_FALSE(Input::BackPressed());
  // Longer than the whole countdown, so that a payment arriving late would show up in Closes.
  RunFor(10);
  EXPECT_THAT(Closes, ElementsAre(false));
}

// The back key pressed in the very frame of the tap, while the card comes up, already closes it; the frame of
// its last second too.
TEST_F(AdsTest, TheBackKeyAtAnyMomentOfTheCountdownClosesTheVideoUnpaid) {
  for (const int frame : {0, 1, 2, 15, 48, 90, 135, 148, 149}) {
    Closes.clear();
    // The pass before used up the loaded video, so the next one has to be ready before it can be
    // asked for.
    RunUntil([&] { return IsVideoReady(); });
    // For frame 0 the key is fed before the frame that asks, so one frame handles both and the log
    // tells 0.00 s. Otherwise the key lands in the given frame after the asking one: for 15, 14
    // frames pass and the 15th handles the key.
    if (frame == 0) Input::FeedBack();
    AskAsATapDoes();
    if (frame > 0) {
      Step(frame - 1);
      if (frame >= 121) EXPECT_EQ(SecondsShown(), "1") << frame;
      Input::FeedBack();
      Step();
    }
    EXPECT_FALSE(Scenes::FindFirst<Platform::AdCard>()) << frame;
    EXPECT_FALSE(Input::BackPressed()) << frame;
    RunFor(7);
    EXPECT_THAT(Closes, ElementsAre(false)) << frame;
    EXPECT_TRUE(Logged.Contains(fmt::format("The advert was skipped after {:.2f} s of its 5 s: the back key",
                                            frame * Tools::FRAME_SECONDS)))
        << frame;
  }
}

// A slow frame in which the video is asked for, such as one of a busy machine, was spent before the card came
// up. A pause while it is up does not count either.
TEST_F(AdsTest, TheVideoCountsOnlyTheTimeThatItIsShown) {
  // The asking frame lasts 6 s, more than the 5 s of the video. Were it counted, the card would be
  // over before it was seen; instead it still shows the full 5.
  AskAsATapDoes(6);
  EXPECT_EQ(SecondsShown(), "5");
  RunFor(2);
  App().Pause();
  // The app is away for 60 s. The countdown stands at 2 s before and after, so the next 2.5 s
  // bring it to 4.5 s, and the half second left is rounded up to 1.
  App().Resume(60);
  RunFor(2.5);
  EXPECT_EQ(SecondsShown(), "1");
  EXPECT_TRUE(Closes.empty());
  WatchToTheEnd();
  EXPECT_THAT(Closes, ElementsAre(true, false));
  // Matched up to the first decimal, because the frame that ends the countdown may run slightly
  // past 5 s.
  EXPECT_TRUE(Logged.Contains("The advert was watched after 5.0"));
  EXPECT_TRUE(Logged.Contains("of its 5 s: its countdown ran out"));
}

// At any frame rate, every frame that shows the card shows as its number the seconds that its ring has left,
// rounded up, so that its last second reads 1 as the ring closes.
TEST_F(AdsTest, TheCountdownNumberTellsTheTimeThatTheRingShows) {
  // The lengths run from a smooth 60 frames a second to 2.6 s, where two frames already outlast
  // the countdown.
  for (const double frameSeconds : {1 / 60.0, 1 / 20.0, 0.3, 0.7, 1.3, 2.6}) {
    RunUntil([&] { return IsVideoReady(); });
    AskAsATapDoes(frameSeconds);
    std::string last;
    // The shortest frame needs about 300 steps for 5 s, so the limit of 1000 just keeps a card
    // that never closes from hanging the test.
    for (int frame = 0; frame < 1000; ++frame) {
      const auto card = Scenes::FindFirst<Platform::AdCard>();
      if (!card) break;
      const float ring = card->GetNode()->FindDeep("Ring")->Get<Image>()->FillAmount();
      last = SecondsShown();
      const float secondsLeft = ring * 5;
      // States rounding up as a range: with 3.2 s left the number must be at least 3.199 and below
      // 4.2, which leaves 4. The small tolerance absorbs the float error of the ring's share times
      // 5.
      EXPECT_THAT(std::stoi(last),
                  testing::AllOf(testing::Ge(secondsLeft - 1e-3f), testing::Lt(secondsLeft + 1)))
          << frameSeconds << " s, frame " << frame;
      App().Step(frameSeconds);
    }
    EXPECT_EQ(last, "1") << frameSeconds;
  }
}

// A screen that polls while the card is up has the next video loaded behind it; closed early, the card leaves
// no screen believing that none is ready.
TEST_F(AdsTest, AVideoLoadedBehindTheCardIsAnnouncedOnceTheCardIsGone) {
  std::vector<bool> readyWhenHeard;
  // Notes whether a video is ready at the very moment of the announcement, since a screen would
  // ask just then.
  LaunchOwner().Listen(AdsManager::OnRewardedVideoLoaded, [&] { readyWhenHeard.push_back(IsVideoReady()); });
  // Waits out the spacing between loads, so that polling behind the card can start the next load
  // at once.
  RunFor(AdMediationService::RELOAD_SPACING_SECONDS + 1);
  Ads().ShowRewardedVideo("Shop");
  for (int frame = 0; frame < 10; ++frame) {
    // The question is also the poll that gets the next video loaded, yet the answer stays false
    // while the card is up.
    EXPECT_FALSE(IsVideoReady());
    Step();
  }
  EXPECT_TRUE(readyWhenHeard.empty());
  Input::FeedBack();
  Step(2);
  EXPECT_FALSE(Scenes::FindFirst<Platform::AdCard>());
  EXPECT_THAT(Closes, ElementsAre(false));
  EXPECT_THAT(readyWhenHeard, ElementsAre(true));
}

TEST_F(AdsTest, AVideoThatIsNeverShownEndsTheWaitAndPollingRecovers) {
  int failedLoads = 0;
  LaunchOwner().Listen(AdsManager::OnRewardedVideoFailedToLoad, [&] { ++failedLoads; });
  Network->SetReachable(false);
  // In the first pass a video is loaded but cannot be displayed without a network; in the second
  // none is left, as no new one could be loaded.
  for (const char* trouble : {"fails to display", "is not loaded"}) {
    Closes.clear();
    Ads().ShowRewardedVideo("AdHoc");
    // The close is not raised inside the call but within the next two frames, so a caller can
    // finish its own setup first.
    EXPECT_TRUE(Closes.empty()) << trouble;
    Step(2);
    EXPECT_THAT(Closes, ElementsAre(false)) << trouble;
  }
  EXPECT_THAT(Steps(), ElementsAre("started", "failed", "closed", "started", "failed", "closed"));

  const double until = Time::Real() + AdMediationService::RELOAD_SPACING_SECONDS * 1.5;
  // The network is still off, so the time limit is what ends this wait. Two failed loads in all
  // show that polling keeps to the spacing instead of trying in every frame.
  RunUntil([&] { return IsVideoReady() || Time::Real() > until; });
  EXPECT_EQ(failedLoads, 2);
  Network->SetReachable(true);
  RunUntil([&] { return IsVideoReady(); });
}

TEST_F(AdsTest, InterstitialsAndBannersAreWiredThrough) {
  EXPECT_FALSE(Ads().IsAdAvailable(AdTypes::NONE));
  EXPECT_TRUE(Ads().IsAdAvailable(AdTypes::BANNER_BOTTOM) && Ads().IsAdAvailable(AdTypes::BANNER_TOP));
  Ads().ShowInterstitial("Break");
  WatchToTheEnd();
  // Closes hears rewarded videos alone, so an interstitial must not add to it, or it could be paid
  // as one.
  EXPECT_TRUE(Closes.empty());
  EXPECT_TRUE(Ads().IsAdAvailable(AdTypes::INTERSTITIAL));

  const int nodes = Scenes::NodeCount();
  Ads().ShowBanner(AdTypes::BANNER_TOP);
  EXPECT_GT(Scenes::NodeCount(), nodes);
  // A banner is shown at the top and hidden by naming the bottom: hiding removes the banner
  // whichever position is named.
  Ads().HideBanner(AdTypes::BANNER_BOTTOM);
  Step();
  EXPECT_EQ(Scenes::NodeCount(), nodes);
  EXPECT_THAT(Steps(), ElementsAre("started", "closed", "started", "closed"));
}

TEST_F(AdsTest, TheStackIsWorkedOffOneAdAtATime) {
  const auto bonus = Load<AdBonusManager>();
  // Three ads of 20 s fill the stack to 60 s, and the fourth adds neither time nor factor.
  for (int ad = 0; ad < 4; ++ad) bonus->AdWatched();
  const int64_t expiration = bonus->GetBonusExpirationTime();
  EXPECT_EQ(bonus->GetBonusTimeRemaining(), 60);
  EXPECT_EQ(Yield(), 1.5);

  // After 23 s the first span of 20 s is used up and 37 s remain, which still count as two ads.
  // The end time must not move as the stack shrinks. Another 40 s make 63 s, past the end.
  RunFor(23);
  EXPECT_EQ(bonus->GetAmountStackedAds(), 2);
  EXPECT_EQ(bonus->GetBonusExpirationTime(), expiration);
  RunFor(40);
  EXPECT_EQ(bonus->GetAmountStackedAds(), 0);
  EXPECT_EQ(Yield(), 1);
}

TEST_F(AdsTest, ABonusFoundWithWholeSpansLeftStillExpires) {
  const auto bonus = Load<AdBonusManager>();
  for (const int left : {20, 0}) {
    Player().SetCounter("AdsStacked", 2, MAIN);
    // Two ads last 40 s, so a start at left - 40 leaves exactly that many seconds. With 20 one
    // whole span remains and the factor is 1.5; with 0 the bonus is over when found.
    Player().SetTimer("AdsStarted", TimeHelper::GetTimeInServer() + left - 40, MAIN);
    CatchUp();
    EXPECT_EQ(Yield(), left > 0 ? 1.5 : 1);
    RunFor(left + 4);
    EXPECT_EQ(bonus->GetAmountStackedAds(), 0) << left;
    EXPECT_EQ(Yield(), 1);
  }
}

TEST_F(AdsTest, TheReminderFollowsTheStack) {
  SetTable("local_notifications",
           R"({"Notifications": [{"Id": "NoAdBonus", "Offset": 500}, {"Id": "AdBonusExpires"}]})");
  Localization::LoadCSV("Key,English\nunused,Unused\n");
  Load<LocalNotificationsManager>();
  Load<AdBonusManager>()->AdWatched();
  IdleUserManager::OnIdleUserSaved.Raise();
  App().SetFocused(false);
  const auto held = Services::Get<Platform::NotificationCenter>().Notifications();
  ASSERT_EQ(held.size(), 1u);
  // One watched ad lasts 20 s, so the reminder held is the one for the bonus running out, not the
  // one with an offset of 500.
  EXPECT_NEAR(held[0].Record.FireTime - Time::UnixSecondsExact(), 20, 1);
}

TEST_F(AdsTest, TheMultiplierCountsOnlyItsOwnPaidVideosAndRestoresTheSound) {
  const auto multiplier = Load<AdMultiplierManager>();
  // The effects are muted beforehand, as by the player's own setting. After the ad the music has
  // to return while the effects stay silent, so the former state is restored rather than
  // everything switched on.
  AudioManager::Instance->MuteBus(AudioBusEnum::SFX, true);
  Network->Disturb(Request::AdDisplay, {Fault::Failure});
  multiplier->WatchAd();
  EXPECT_FALSE(AudioManager::Instance->MusicBusOn());
  EXPECT_TRUE(Platform::Device::Current().IsKeptAwake());
  Step(2);
  EXPECT_TRUE(AudioManager::Instance->MusicBusOn());
  EXPECT_FALSE(AudioManager::Instance->SfxBusOn());
  EXPECT_FALSE(Platform::Device::Current().IsKeptAwake());

  Network->Disturb(Request::AdDisplay, {});
  RunUntil([&] { return IsVideoReady(); });
  // Shown for the shop, this video is paid, but the multiplier did not ask for it and must not
  // count it.
  Ads().ShowRewardedVideo("Shop");
  WatchToTheEnd();
  EXPECT_EQ(multiplier->GetAmountStackedAds(), 0);

  for (int video = 0; video < 3; ++video) {
    multiplier->WatchAd();
    WatchToTheEnd();
  }
  EXPECT_EQ(multiplier->GetAmountStackedAds(), 2);
  EXPECT_EQ(Player().GetFromPlayerData("ad_multiplier", MAIN), R"({"Id":5,"AdsWatched":2})");
  // The next place opens when the first 60 s span ends. Two more videos of 5 s have run since it
  // began, which leaves about 50 s.
  EXPECT_NEAR(multiplier->GetNextAdAvailableTime(), 50, 2);
  EXPECT_EQ(Yield(), 2);
}

TEST_F(AdsTest, TheMultiplierReturnsWithTheCatchUpAndTakesInTheExtra) {
  Load<AdMultiplierManager>()->WatchAd();
  WatchToTheEnd();
  Restart(10);
  MakeManagers();
  const auto multiplier = Load<AdMultiplierManager>();
  multiplier->UpdateMultiplier();
  // The stored ad is known after the restart, but its factor has to wait for the end of the
  // catch-up, even when an update is asked for.
  EXPECT_EQ(Yield(), 1);
  CatchUp();
  // Raised twice on purpose: the factor must stay 2 and not be applied again to give 4.
  CatchUp();
  EXPECT_EQ(Yield(), 2);
  // The extra of 0.5 is added to the 2 instead of multiplying it, and shows once the multiplier is
  // updated.
  ZundModifiersModel::Instance->ExtraAdMultiplerByGroup.Apply(0.5f, "");
  multiplier->UpdateMultiplier();
  EXPECT_EQ(Yield(), 2.5);
}

TEST_F(AdsTest, ADamagedOrWithdrawnTrackIsDrawnAnew) {
  // The first text cannot be parsed; the second can, but names Id 9, which the table no longer
  // has. Both end as a fresh track for Id 5 with no ads watched.
  for (const char* stored : {"{broken", R"({"Id":9,"AdsWatched":1})"}) {
    Player().SetPlayerData("ad_multiplier", std::string(stored), MAIN);
    Load<AdMultiplierManager>();
    EXPECT_EQ(Player().GetFromPlayerData("ad_multiplier", MAIN), R"({"Id":5,"AdsWatched":0})");
  }
  ExpectError("{broken");
  // The damaged text is kept under a second key, and the later pass with readable data leaves it
  // there.
  EXPECT_EQ(Player().GetFromPlayerData("ad_multiplier.unreadable", MAIN), "{broken");
}

TEST_F(AdsTest, AnEarnedRewardIsPaidOnce) {
  Player().SetPlayerData("ad_multiplier", std::string(R"({"Id":5,"AdsWatched":2})"), MAIN);
  const auto multiplier = Load<AdMultiplierManager>();
  int callbacks = 0;
  // Both claims come in the same frame, before the first callback has run. Two ads were watched
  // and two are needed, so the first pays 10; the second must find nothing to pay and drop its
  // callback.
  for (int claim = 0; claim < 2; ++claim) multiplier->ClaimReward([&] { ++callbacks; });
  EXPECT_EQ(Balance("hard"), 10);
  EXPECT_EQ(callbacks, 0);
  RunFor(0.3);
  EXPECT_EQ(callbacks, 1);
}

TEST(AdMultiplierModelTest, EveryDrawNamesARewardWithWeight) {
  const AdMultiplierModel model{
      .Rewards = {
          {.Id = 1, .Probability = 1}, {.Id = 2, .Probability = 1}, {.Id = 3, .Probability = 2}, {.Id = 4}}};
  // The weights 1, 1, 2 and 0 add up to 4, so the share times 4 picks the reward: 0.375 gives 1.5
  // and falls to Id 2, and 0.5 gives 2, the edge where Id 3 begins. A share of 1 must stay on Id 3
  // and not run on to Id 4, which has no weight.
  for (const auto& [share, id] : {std::pair{0.0f, 1}, {0.375f, 2}, {0.5f, 3}, {1.0f, 3}})
    EXPECT_EQ(model.RewardIdAt(share), id) << share;
}

}  // namespace
}  // namespace Zund
