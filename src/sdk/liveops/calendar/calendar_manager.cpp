/*
 * Decides which daily-reward calendar the player is on and which day is open, from the calendar
 * table and the stored progression. Loading reads both, picks a calendar, reads its courses and
 * sets ActiveDay, a snapshot that stays until the next loading or the next calendar. Claims are
 * written into the progression and saved. Once every day has an entry, claimed or missed, the
 * completion event makes this same class retire the calendar and set up the next one.
 */
#include "sdk/liveops/calendar/calendar_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/notifications/local_notifications_manager.h"

namespace KolbrinSdk {
namespace {

constexpr int NEW_DAY_HOUR = 1;

// Goes through JSON text because the table holds the courses as an untyped value. Unreadable
// courses give an empty list, and null entries are dropped since later code dereferences each
// course unchecked.
CalendarCourseList ReadCourses(const CalendarModel& calendar) {
  const auto courses = JsonHelper::DesarializeObject<CalendarCourseList>(
      calendar.CalendarCourses.GetOr(CalendarModel::COURSES).ToJson());
  if (!courses) return {};
  std::erase(*courses, nullptr);
  return *courses;
}

}  // namespace

REGISTER_TYPE(CalendarManager);

void CalendarManager::OnEnable() {
  LoadableSingleton::OnEnable();
  // IsCalendarCompleted only raises the event; without this subscription a finished calendar would
  // never give way to the next.
  ListenWhileEnabled(OnCalendarCompletedEvent, &CalendarManager::OnCalendarCompleted);
}

void CalendarManager::StartLoading() {
  if (const auto table = ConfigHelper::LoadConfig<CalendarsModel>(CalendarsModel::TABLE))
    _calendarsConfig = *table;
  if (LoadCalendarProgression()) InitCalendar();
  FinishedLoading(true);
}

// Returns whether InitCalendar has anything to set up. A fresh progression is made only if some
// calendar is open to the player, and it is not saved before a claim or a completion.
bool CalendarManager::LoadCalendarProgression() {
  // A serializer writes "null" for no progress at all.
  const bool isNull = PlayerManager::Instance->GetFromPlayerData(
                          CALENDAR_PROGRESSION_KEY, GameModeManager::CurrentGameMode()) == "null";
  const auto stored = isNull ? nullptr : StoredData::Read<CalendarProgressionModel>(CALENDAR_PROGRESSION_KEY);
  _calendarProgression = stored ? *stored : CalendarProgressionModel();
  if (stored) return true;
  SelectActiveCalendar();
  if (_currentCalendar < 0) return false;
  InitializeCalendarProgression();
  return true;
}

void CalendarManager::InitializeCalendarProgression() {
  _calendarProgression = {.AssignedCalendar = _calendarsConfig.Calendars[_currentCalendar].CalendarName};
  CountDaysFromToday();
}

void CalendarManager::CountDaysFromToday() {
  _calendarProgression.LastClaimedDay = CalendarProgressionModel::NEVER;
  _calendarProgression.StartingDate = DateTime::Local(Time::UnixSeconds()).Date();
}

void CalendarManager::SaveCalendarProgress() {
  PlayerManager::Instance->SetPlayerData(CALENDAR_PROGRESSION_KEY,
                                         JsonHelper::SerializeObject(_calendarProgression, true),
                                         GameModeManager::CurrentGameMode());
}

// An assigned calendar is kept while the table has it and it is not completed; its prerequisites
// are not checked again. Otherwise the first open calendar is taken, leaving out completed ones
// only if a calendar was assigned before.
void CalendarManager::SelectActiveCalendar() {
  const std::vector<CalendarModel>& calendars = _calendarsConfig.Calendars;
  const std::string& assigned = _calendarProgression.AssignedCalendar;
  const std::vector<std::string>& completed = _calendarProgression.CompletedCalendars;
  const auto found = std::ranges::find(calendars, assigned, &CalendarModel::CalendarName);
  if (!assigned.empty() && found != calendars.end() && !Contains(completed, assigned)) {
    _currentCalendar = static_cast<int>(found - calendars.begin());
  } else {
    _currentCalendar = SearchForAvailableCalendar(assigned.empty() ? std::vector<std::string>() : completed);
  }
}

int CalendarManager::SearchForAvailableCalendar(const std::vector<std::string>& calendarsToExclude) const {
  for (int i = 0; i < Count(_calendarsConfig.Calendars); ++i) {
    const CalendarModel& calendar = _calendarsConfig.Calendars[i];
    if (PrerequisiteHelper::CheckPrerequisites(calendar.Prerequisites) &&
        !Contains(calendarsToExclude, calendar.CalendarName))
      return i;
  }
  return -1;
}

void CalendarManager::InitCalendar() {
  SelectActiveCalendar();
  if (_currentCalendar < 0) return SetNoCalendar();
  const CalendarModel& calendar = _calendarsConfig.Calendars[_currentCalendar];
  _calendarProgression.AssignedCalendar = calendar.CalendarName;
  _calendarCourses = ReadCourses(calendar);
  _calendarTotalDays = GetCalendarTotalDays();
  _isCalendarAsigned = _calendarTotalDays > 0;
  ActiveDay = GetActiveDay();
}

void CalendarManager::SetNoCalendar() {
  _calendarCourses.clear();
  _calendarTotalDays = 0;
  _isCalendarAsigned = false;
}

bool CalendarManager::IsCalendarUnlocked() const {
  return PrerequisiteHelper::CheckPrerequisites(_calendarsConfig.UnlockPrerequisites);
}

int CalendarManager::GetCalendarTotalDays() const {
  int days = 0;
  for (const auto& course : _calendarCourses) days += course->CourseLenght();
  return days;
}

std::shared_ptr<CalendarCourseModel> CalendarManager::GetActiveCourse() const {
  if (_calendarCourses.empty()) return nullptr;
  // With courses of 7 days, active day 9 gives 9 / 7 = 1, the second course. The minimum of 1
  // prevents a division by zero when the first course is empty.
  const int position = GetActiveDay() / std::max(1, _calendarCourses.front()->CourseLenght());
  return position >= 0 && position < Count(_calendarCourses) ? _calendarCourses[position] : nullptr;
}

int64_t CalendarManager::GetTimeUntilNextReward() const {
  const bool everClaimed = _calendarProgression.LastClaimedDay != CalendarProgressionModel::NEVER;
  const DateTime day = everClaimed ? _calendarProgression.LastClaimedDay : _calendarProgression.StartingDate;
  // The next day opens at 01:00 on the following date: a claim on Monday at 15:00 counts from
  // Monday 00:00 plus 25 hours, so 36000 seconds remain.
  return day.Date().ToUnix() + NEW_DAY_HOUR * SECONDS_PER_HOUR + SECONDS_PER_DAY -
         TimeHelper::GetTimeInServer();
}

int CalendarManager::GetActiveDay() const {
  int64_t last = 0;
  for (const auto& [day, claimed] : _calendarProgression.ClaimedDays) {
    if (claimed) last = day;
  }
  const int64_t wait = GetTimeUntilNextReward();
  if (wait <= 0 && _calendarProgression.StartingDate < TimeHelper::GetTimeInServerDateTime()) {
    // If days can be missed, elapsed time moves the calendar: after a claim of day 3, a wait of
    // -90000 adds 1 + 1, so day 5 is open and day 4 was missed. If not, the day moves on by one,
    // and only once ActiveDay is claimed.
    last += _calendarsConfig.CanMissDays ? 1 - wait / SECONDS_PER_DAY : IsDayClaimed(ActiveDay);
  }
  return TruncateToInt(static_cast<double>(last));
}

bool CalendarManager::IsDayMissed(int dayIndex) {
  if (dayIndex >= ActiveDay) return false;
  if (const bool* claimed = _calendarProgression.ClaimedDays.Find(dayIndex)) return !*claimed;
  _calendarProgression.ClaimedDays[dayIndex] = false;
  // A missed day counts towards completion like a claimed one, so the next calendar may already be
  // set up when this returns.
  IsCalendarCompleted();
  return true;
}

bool CalendarManager::IsCalendarCompleted() {
  // Claimed and missed days both have entries: 12 claimed and 2 missed finish a calendar of 14
  // days.
  if (Count(_calendarProgression.ClaimedDays) != _calendarTotalDays) return false;
  // A copy: the first handler starts the next calendar.
  OnCalendarCompletedEvent.Raise(CalendarProgressionModel(_calendarProgression));
  return true;
}

void CalendarManager::OnCalendarCompleted() {
  // Must come before InitCalendar, which would otherwise find the assigned calendar unfinished and
  // choose it again.
  _calendarProgression.CompletedCalendars.push_back(_calendarProgression.AssignedCalendar);
  _calendarProgression.ClaimedDays.clear();
  _calendarProgression.ClaimedCourses.clear();
  // Otherwise the absence that ended this calendar would be held against the next one too.
  if (_calendarsConfig.CanMissDays) CountDaysFromToday();
  SaveCalendarProgress();
  InitCalendar();
}

void CalendarManager::RewardClaimed(int dayIndex) {
  // Sent first, while _currentCalendar is still the calendar this day belongs to; a completion
  // below may change it.
  AnalyticsManager::TrackCustomEvent("CalendarRewardClaimed",
                                     {{"calendarId", _currentCalendar}, {"dayClaimed", dayIndex}});
  if (!_calendarProgression.ClaimedDays.contains(dayIndex)) {
    _calendarProgression.ClaimedDays[dayIndex] = true;
    IsCalendarCompleted();
  }
  // Set after a possible completion, which may have reset it to NEVER, so that the wait for the
  // next day is measured from this claim.
  _calendarProgression.LastClaimedDay = TimeHelper::GetTimeInServerDateTime();
  SaveCalendarProgress();
  // What the day paid is kept, with the claim, also if the game dies now.
  PlayerManager::Instance->SaveSoon();
  OnCalendarDayClaimed.Raise(dayIndex);
  if (_calendarsConfig.SendLocalNotifications && _isCalendarAsigned && LocalNotificationsManager::Instance) {
    LocalNotificationsManager::Instance->SendNotification("calendar_notification", GetTimeUntilNextReward());
  }
}

void CalendarManager::CourseRewardClaimed(int courseID) {
  // Keyed by the course's Id, not its position. Ids must differ within a calendar but may recur in
  // the next one, as completion clears the map.
  _calendarProgression.ClaimedCourses[courseID] = true;
  SaveCalendarProgress();
  PlayerManager::Instance->SaveSoon();
  OnCourseRewardClaimed.Raise(courseID);
}

// Finds the course by address, so it must be an object from GetActiveCalendarCourses; a copy gives
// 0. The third course of 7 days starts at 2 * 7 = 14.
int CalendarManager::FirstDayOf(const CalendarCourseModel& course) const {
  const auto found = std::ranges::find(_calendarCourses, &course, &std::shared_ptr<CalendarCourseModel>::get);
  return found == _calendarCourses.end()
             ? 0
             : static_cast<int>(found - _calendarCourses.begin()) * course.CourseLenght();
}

bool CalendarManager::IsCourseCompleted(const CalendarCourseModel& course) const {
  return course.HasCompletionRewards() &&
         (IsCourseClaimed(course.Id) || FirstDayOf(course) + course.CourseLenght() < ActiveDay);
}

bool CalendarManager::IsCourseClaimeable(const CalendarCourseModel& course) const {
  if (!course.HasCompletionRewards() || IsCourseClaimed(course.Id)) return false;
  // The course's last day does not count.
  for (int i = 0, claimed = 0; i < course.CourseLenght() - 1; ++i) {
    claimed += IsDayClaimed(FirstDayOf(course) + i);
    if (claimed >= course.MinClaimForBonus) return true;
  }
  return false;
}

}  // namespace KolbrinSdk
