/*
 * Checks how limited time events are chosen, played, ended and cleaned up after. Events are
 * written to the "events" table with dates relative to the present, so a test places itself
 * before, inside or after an event by the seconds it passes. GameModeManager switches between the
 * main game and the event, and configuration keys and sprite names are resolved differently
 * depending on that mode. Player records, one per event id, decide what is pruned and what is
 * still to be collected.
 */
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/sprites/sprite_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using Manager = LimitedTimeEventsManager;

class LimitedTimeEventsTest : public BackendTest {
 protected:
  // An event that starts and ends so many seconds from now.
  static std::string EventJson(int number, const std::string& name, int start, int end) {
    // Offsets may be negative: -50 and 20 give an event that began 50 seconds ago and has 20 left.
    // The lt condition holds once its date is past and gt while its date lies ahead, so both
    // together mean that the event is running.
    const auto date = [](int seconds) { return DateTime::Utc(Time::UnixSeconds() + seconds).ToText(); };
    return fmt::format(
        R"({{"Number": {}, "Name": "{}", "Configurations": {{"shop": "event_shop"}}, "Prerequisites": [
      {{"$type": "TimePrereq", "Comparison": "lt", "Date": "{}"}}, {{"$type": "TimePrereq", "Comparison": "gt", "Date": "{}"}}]}})",
        number, name, date(start), date(end));
  }

  void SetEvents(const std::vector<std::string>& events) {
    SetTable("events", fmt::format(R"({{"Events": [{}]}})", Text::Join(events, ",")));
  }

  // Replaces a record that already has this id. The returned reference stays good as long as the
  // map keeps the shared pointer, so a caller can add counters through it.
  PlayerInfoModel& AddRecord(const std::string& id, int number) {
    auto& record = Player().GetAllPlayerInfoModels()[id] = std::make_shared<PlayerInfoModel>();
    record->Counters["EventNumber"] = number;
    return *record;
  }
};

TEST_F(LimitedTimeEventsTest, KeysAreMappedOnlyWhileTheEventIsPlayedAndItEndsByItself) {
  // Fair and Also are both running, and the earlier in the list is taken. The null entry is passed
  // over.
  SetEvents({EventJson(1, "Past", -200, -100), "null", EventJson(2, "Fair", -50, 20),
             EventJson(3, "Also", -50, 99)});
  Boot();
  ASSERT_EQ(Manager::Instance->ActiveEvent()->Id(), "2_Fair");
  // Negative, because the event has already started.
  EXPECT_NEAR(Manager::Instance->GetTimeUntilNextEventStarts(), -50, 2);
  EXPECT_EQ(Manager::GetConfigurationMapping("shop", true), "shop");

  GameModeManager::ChangeToLimitedTimeEvent("");
  // Leaving for the main game and coming back does not report the start of the event a second
  // time.
  GameModeManager::ChangeToMainGame("");
  GameModeManager::ChangeToLimitedTimeEvent("");
  EXPECT_EQ(Analytics->Named("EventStarted"), std::vector{Value::Parse(R"({"eventId": "2_Fair"})")});
  // While the event is played, a key found in Configurations gives its mapped value. For other
  // keys the flag decides: true returns the key unchanged, false appends the event's name.
  EXPECT_EQ(Manager::GetConfigurationMapping("shop", true), "event_shop");
  EXPECT_EQ(Manager::GetConfigurationMapping("tasks", true), "tasks");
  EXPECT_EQ(Manager::GetConfigurationMapping("idle_user", false), "idle_user_Fair");
  Manager::Instance->TrackEventCompleted();
  EXPECT_EQ(Analytics->Named("EventCompleted").size(), 1u);

  // Fair has 20 seconds left at the start: after 15 it is still played, after 26 the main game is
  // back, although Also runs on until 99.
  RunFor(15);
  EXPECT_NE(GameModeManager::CurrentGameMode(), MAIN);
  RunFor(11);
  EXPECT_EQ(GameModeManager::CurrentGameMode(), MAIN);
}

TEST_F(LimitedTimeEventsTest, OldRecordsArePrunedAgainstTheUpcomingEvent) {
  Boot();
  EXPECT_EQ(Manager::Instance->GetTimeUntilNextEventStarts(), -1);
  for (const int number : {-4, 0, 7, 8}) AddRecord(std::to_string(number), number);
  // The event starts in 100 seconds, so it is upcoming and not active. Loading the manager again
  // is what prunes the records.
  const auto keptWith = [&](int upcomingNumber) {
    SetEvents({EventJson(upcomingNumber, "Soon", 100, 200)});
    Load<Manager>();
    std::vector<std::string> ids;
    for (const auto& [id, record] : Player().GetAllPlayerInfoModels()) ids.push_back(id);
    return ids;
  };
  EXPECT_EQ(keptWith(-1).size(), 5u);
  // With event 10 ahead, record 8 stays while 7 and 0 go. The negative number and the main game's
  // record stay as well.
  EXPECT_THAT(keptWith(10), testing::ElementsAre(MAIN, "-4", "8"));
  EXPECT_EQ(Manager::Instance->ActiveEvent(), nullptr);
}

TEST_F(LimitedTimeEventsTest, OnlyEndedPlayedAndUnpaidEventsAreLeftToCollect) {
  SetEvents({EventJson(1, "Skipped", -9, -5), EventJson(2, "Paid", -9, -5), EventJson(3, "Owed", -9, -5),
             EventJson(4, "Running", -9, 99)});
  Boot();
  // Skipped gets no record and so does not count as played. A highest level of 0 is enough to
  // count, as Owed shows.
  for (const char* id : {"2_Paid", "3_Owed", "4_Running"})
    AddRecord(id, 4).Counters["LTEMaxLevelReached"] = 0;
  Player().SetFlagForSpecificEvent("RewardCollected", true, "2_Paid");
  const auto owed = Manager::Instance->GetEventsNotCollected();
  ASSERT_EQ(owed.size(), 1u);
  EXPECT_EQ(owed[0]->Name, "Owed");
}

TEST_F(LimitedTimeEventsTest, SpritesTakeTheEventsNameOnlyWhenAskedAndWhileItIsPlayed) {
  SetEvents({EventJson(1, "icon", -50, 99)});
  Boot();
  Build(R"({"SpriteManager": {"DefaultSpriteKey": "UI/default"}})");
  const auto load = [this](const char* name, bool changeInEvent) {
    std::string key;
    SpriteManager::Instance->GetSpriteFromSpriteAtlas(
        LaunchOwner(), "UI", name, [&](auto sprite) { key = sprite ? sprite->Key() : ""; }, changeInEvent);
    // Gives the callback time to arrive while key, which it holds by reference, is still in scope.
    Step(2);
    return key;
  };
  EXPECT_EQ(load("icon_ok", true), "UI/icon_ok");
  GameModeManager::ChangeToLimitedTimeEvent();
  // In the event "ok" is looked up as "icon_ok", with the event's name and an underscore in front.
  // Passing false leaves the name as it was given.
  EXPECT_EQ(load("ok", true), "UI/icon_ok");
  EXPECT_EQ(load("icon_ok", false), "UI/icon_ok");
}

}  // namespace
}  // namespace KolbrinSdk
