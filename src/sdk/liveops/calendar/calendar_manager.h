#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/liveops/calendar/calendar_models.h"

namespace KolbrinSdk {

// The daily-reward calendars: which one the player is on, and which of its days are open, claimed or missed.
// The screen grants the rewards and reports each claim here. A new day opens at 01:00, and is noticed at the
// next loading.
class CalendarManager final : public LoadableSingleton<CalendarManager> {
 public:
  static constexpr char CALENDAR_PROGRESSION_KEY[] = "CalendarProgression";

  static inline Event<CalendarProgressionModel> OnCalendarCompletedEvent;
  static inline Event<int> OnCalendarDayClaimed;
  static inline Event<int> OnCourseRewardClaimed;

  void StartLoading() override;

  // The calendar
  bool IsCalendarAvailable() const { return _isCalendarAsigned; }
  bool IsCalendarUnlocked() const;
  const CalendarCourseList& GetActiveCalendarCourses() const { return _calendarCourses; }
  // Null past the last one.
  std::shared_ptr<CalendarCourseModel> GetActiveCourse() const;
  int GetCalendarTotalDays() const;
  void SetNoCalendar();

  // Days, numbered from 0 over the whole calendar
  void RewardClaimed(int dayIndex);
  bool IsDayClaimed(int dayIndex) const { return _calendarProgression.ClaimedDays.GetOr(dayIndex); }
  // Asking about a day that passed unclaimed records it as missed, which may complete the calendar.
  bool IsDayMissed(int dayIndex);
  int GetActiveDay() const;
  // In seconds; negative once it has come.
  int64_t GetTimeUntilNextReward() const;

  // A course's bonus
  void CourseRewardClaimed(int courseID);
  bool IsCourseClaimed(int courseID) const { return _calendarProgression.ClaimedCourses.contains(courseID); }
  // Claimed, or no longer to be had.
  bool IsCourseCompleted(const CalendarCourseModel& course) const;
  bool IsCourseClaimeable(const CalendarCourseModel& course) const;

  int ActiveDay = 0;

 private:
  void OnEnable() override;
  bool LoadCalendarProgression();
  void InitializeCalendarProgression();
  void SaveCalendarProgress();
  void InitCalendar();
  void SelectActiveCalendar();
  int SearchForAvailableCalendar(const std::vector<std::string>& calendarsToExclude) const;
  bool IsCalendarCompleted();
  void OnCalendarCompleted();
  void CountDaysFromToday();
  int FirstDayOf(const CalendarCourseModel& course) const;

  CalendarsModel _calendarsConfig;
  CalendarCourseList _calendarCourses;
  // An index into the table's calendars, or -1.
  int _currentCalendar = -1;
  int _calendarTotalDays = 0;
  CalendarProgressionModel _calendarProgression;
  bool _isCalendarAsigned = false;
};

}  // namespace KolbrinSdk
