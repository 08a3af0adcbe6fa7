/*
 * Drives the reward calendar from its table to its window: a fixture writes the "calendar" table,
 * boots the backend, loads CalendarManager and builds the window from a template. Days are claimed
 * by clicks in that window or by RewardClaimed on the manager, and the results are read from
 * balances, captions and ActiveDay. ComeBack lets time pass between two launches. The table has to
 * be set before Boot, and OpenWindow has to run before Day, Claim or TextOf, since those three
 * search Window.
 */
#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/liveops/calendar/calendar_dialog.h"
#include "sdk/liveops/calendar/calendar_grid_items.h"
#include "sdk/liveops/calendar/calendar_manager.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

// Two calendars, each of two courses of three days. Every day pays 1 soft, or 1 hard more to a VIP; a
// course's bonus is 100 soft for two days.
class CalendarTest : public BackendTest {
 protected:
  void Begin(bool canMissDays) {
    // fmt turns a doubled brace into a single one, so each grant is one complete JSON object. Text
    // passed in as an argument is not parsed again, which is why these braces survive being nested
    // in course, courses and the table.
    const auto grant = [](const char* key, int amount) {
      return fmt::format(R"({{"$type": "CurrencyTransaction", "CurrencyKey": "{}", "Amount": {}}})", key,
                         amount);
    };
    // Members without braces around them, because each course puts its own Id in front. Repeating
    // {0} three times makes three days, and {1} gives each of them its VIP reward.
    const std::string course = fmt::format(
        R"("BaseRewards": [{0}, {0}, {0}], "VipRewards": [{1}, {1}, {1}], "MinClaimForBonus": 2, "CompletionBaseRewards": {2})",
        grant("soft", 1), grant("hard", 1), grant("soft", 100));
    const std::string courses =
        fmt::format(R"("CalendarCourses": {{"Courses": [{{"Id": 1, {0}}}, {{"Id": 2, {0}}}]}})", course);
    // fmt prints a bool as true or false, which is valid JSON as it stands.
    SetTable(
        "calendar",
        fmt::format(
            R"({{"CanMissDays": {0}, "Calendars": [{{"CalendarName": "A", {1}}}, {{"CalendarName": "B", {1}}}]}})",
            canMissDays, courses));
    Boot();
    Calendar = Load<CalendarManager>();
  }
  // Takes fractions: 0.52 restarts about 12.5 hours later. Calendar is assigned anew so that a
  // test reads the manager of the new launch.
  void ComeBack(double days) {
    Restart(days * SECONDS_PER_DAY);
    Calendar = Load<CalendarManager>();
  }
  void OpenWindow() {
    Window = Instantiate("calendar/Calendar");
    Window->FindDeep("CalendarButton")->Get<Button>()->Click();
  }
  // Counts from 0 through the cards of both courses: with three days to a course, Day(4) is the
  // second day of course 2.
  Ref<Node> Day(int day) { return Window->GetAllInChildren<CalendarRewardGridItem>().at(day)->GetNode(); }
  void Claim(int day) { Day(day)->Find("Claim")->Get<Button>()->Click(); }
  std::string TextOf(std::string_view path) { return Window->FindDeep(path)->Get<Label>()->GetText(); }

  Ref<CalendarManager> Calendar;
  Ref<Node> Window;
};

TEST_F(CalendarTest, OneDayOpensAtOneEachNightAndPaysOnce) {
  Begin(false);
  OpenWindow();
  // The second click on day 0 and the click on day 1, which is not open yet, pay nothing, so the
  // balance stays at 1.
  for (const int day : {0, 0, 1}) Claim(day);
  EXPECT_EQ(Balance("soft"), 1);
  EXPECT_EQ(Balance("hard"), 0);
  RunFor(1);
  // With a day that opens at one at night, 12:59 left puts the clock just past noon.
  EXPECT_THAT(TextOf("NextClaim"), testing::StartsWith("Next Claim In 12:59:"));

  // About half past midnight, still short of one o'clock, so day 0 stays the active one.
  ComeBack(0.52);
  EXPECT_EQ(Calendar->ActiveDay, 0);
  // Days cannot be missed here, so after 20 days away the day to claim is day 1. As a VIP the
  // player now gets 1 soft and 1 hard for it, while days 0 and 2 pay nothing.
  ComeBack(20);
  Player().SetFlag("VIP_CALENDAR", true, MAIN);
  OpenWindow();
  EXPECT_EQ(TextOf("NextClaim"), "Reward Available");
  for (const int day : {0, 1, 2}) Claim(day);
  EXPECT_EQ(Balance("soft"), 2);
  EXPECT_EQ(Balance("hard"), 1);

  const Ref<Button> bonus = Window->FindDeep("ClaimBonus")->Get<Button>();
  // Two claimed days meet MinClaimForBonus. The second click adds nothing: 2 + 100 makes 102.
  bonus->Click();
  bonus->Click();
  EXPECT_EQ(Balance("soft"), 102);
  EXPECT_EQ(TextOf("ClaimBonus/Caption"), "Reward Claimed");
}

TEST_F(CalendarTest, MissedDaysAreLostAndSoIsALateBonus) {
  Begin(true);
  Calendar->RewardClaimed(0);
  // With CanMissDays the calendar moves on without the player: day 1 passes unclaimed and day 2 is
  // active.
  ComeBack(2);
  EXPECT_EQ(Calendar->ActiveDay, 2);
  Calendar->RewardClaimed(2);
  // Days 0 and 2 are two claims, as many as MinClaimForBonus asks for, and would be enough if the
  // course's last day were counted.
  EXPECT_FALSE(Calendar->IsCourseClaimeable(*Calendar->GetActiveCalendarCourses()[0]))
      << "The last day does not count";

  // Four days after the start the index is 4, inside the second course (3 to 5). Today's card is
  // unclaimed too, but it is not marked as missed.
  ComeBack(2);
  OpenWindow();
  EXPECT_EQ(Calendar->GetActiveCourse()->Id, 2);
  EXPECT_TRUE(Day(1)->Find("Missed")->IsActiveSelf());
  EXPECT_FALSE(Day(4)->Find("Missed")->IsActiveSelf());
  EXPECT_EQ(TextOf("ClaimBonus/Caption"), "Reward Missed");
}

TEST_F(CalendarTest, OneAbsenceEndsOneCalendarOnly) {
  Begin(true);
  Calendar->RewardClaimed(0);
  // A hundred days outlast both calendars of six days, yet they finish just the first. The second
  // begins at day 0 on the next launch, even with no time between.
  ComeBack(100);
  OpenWindow();
  RunFor(2);
  EXPECT_EQ(TextOf("NextClaim"), "Calendar Completed");

  ComeBack(0);
  EXPECT_TRUE(Calendar->IsCalendarAvailable());
  EXPECT_EQ(Calendar->ActiveDay, 0);
  // Calling the manager directly allows all six days to be claimed in one launch, which uses up
  // the second calendar.
  for (int day = 0; day < 6; ++day) Calendar->RewardClaimed(day);
  ComeBack(1);
  EXPECT_FALSE(Calendar->IsCalendarAvailable());
  EXPECT_FALSE(Instantiate("calendar/Calendar")->GetInChildren<Button>()->IsInteractable());
}

TEST_F(CalendarTest, UnreadableProgressStartsTheCalendarAnew) {
  Begin(false);
  // The closing brace is missing, so the text cannot be parsed.
  Player().SetPlayerData(CalendarManager::CALENDAR_PROGRESSION_KEY, std::string(R"({"ClaimedDays": 3)"),
                         MAIN);
  ComeBack(0);
  ExpectError("cannot be read in full");
  EXPECT_TRUE(Calendar->IsCalendarAvailable());

  // What a serializer writes for no progress at all is no damage, and is not kept aside.
  Player().SetPlayerData(CalendarManager::CALENDAR_PROGRESSION_KEY, std::string("null"), MAIN);
  ComeBack(0);
  EXPECT_TRUE(Calendar->IsCalendarAvailable());
  EXPECT_EQ(Player().GetFromPlayerData(
                std::string(CalendarManager::CALENDAR_PROGRESSION_KEY) + ".unreadable2", MAIN),
            "");
}

TEST_F(CalendarTest, ItIsUnlockedByItsConditionsAndCanBeTakenAway) {
  SetTable(
      "calendar",
      R"({"UnlockPrerequisites": [{"$type": "CounterPrereq", "Key": "visits", "Comparison": "ge", "Amount": 1}],
      "Calendars": [{"CalendarName": "A", "CalendarCourses": {"Courses": [{"Id": 1, "BaseRewards": [null]}]}}]})");
  Boot();
  Calendar = Load<CalendarManager>();
  EXPECT_FALSE(Calendar->IsCalendarUnlocked());
  // Raising the counter unlocks the calendar at once, with no reload between the two checks.
  Player().SetCounter("visits", 1, MAIN);
  EXPECT_TRUE(Calendar->IsCalendarUnlocked());
  EXPECT_TRUE(Calendar->IsCalendarAvailable());
  Calendar->SetNoCalendar();
  EXPECT_FALSE(Calendar->IsCalendarAvailable() || Calendar->GetActiveCourse());
}

// Two base rewards and one VIP reward cannot be paired day by day. The window still opens, but it
// holds no day cards.
TEST_F(CalendarTest, ACourseWithTooFewVipRewardsShowsNoDays) {
  SetTable("calendar", R"({"Calendars": [{"CalendarName": "A", "CalendarCourses": {"Courses": [
      {"Id": 1, "BaseRewards": [null, null], "VipRewards": [null]}]}}]})");
  Boot();
  Calendar = Load<CalendarManager>();
  OpenWindow();
  EXPECT_TRUE(Logged.Contains("Calendar Rewards are not even"));
  EXPECT_TRUE(Window->GetAllInChildren<CalendarRewardGridItem>().empty());
}

}  // namespace
}  // namespace KolbrinSdk
