#pragma once

#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

class ITransaction;

// A run of days, such as a week, with a bonus for claiming enough of them.
struct CalendarCourseModel {
  static void Describe(Fields<CalendarCourseModel>& fields);

  int CourseLenght() const { return Count(BaseRewards); }
  bool HasCompletionRewards() const { return CompletionBaseRewards || CompletionVipRewards; }

  int Id = 0;
  // One a day. The VIP's are either none or as many.
  std::vector<std::shared_ptr<ITransaction>> BaseRewards;
  std::vector<std::shared_ptr<ITransaction>> VipRewards;
  int MinClaimForBonus = 0;
  std::shared_ptr<ITransaction> CompletionBaseRewards;
  std::shared_ptr<ITransaction> CompletionVipRewards;
};

using CalendarCourseList = std::vector<std::shared_ptr<CalendarCourseModel>>;

struct CalendarModel {
  static constexpr char COURSES[] = "Courses";
  static void Describe(Fields<CalendarModel>& fields);

  std::string CalendarName;
  PrerequisiteList Prerequisites;
  // Its member COURSES holds the courses, all of one length.
  TextMap<Value> CalendarCourses;
};

// The table "calendar".
struct CalendarsModel {
  static constexpr char TABLE[] = "calendar";
  static void Describe(Fields<CalendarsModel>& fields);

  // In order of priority.
  std::vector<CalendarModel> Calendars;
  PrerequisiteList UnlockPrerequisites;
  // Days that are not claimed in time are lost.
  bool CanMissDays = false;
  bool SendLocalNotifications = false;
  TextMap<std::string> CustomData;
};

// How far the player is, as stored.
struct CalendarProgressionModel {
  static constexpr DateTime NEVER{.Year = 1};
  static void Describe(Fields<CalendarProgressionModel>& fields);

  std::vector<std::string> CompletedCalendars;
  std::string AssignedCalendar;
  // By day from 0: true when claimed, false when missed.
  OrderedMap<int, bool> ClaimedDays;
  OrderedMap<int, bool> ClaimedCourses;
  // On the server's clock.
  DateTime LastClaimedDay = NEVER;
  // The device's date.
  DateTime StartingDate = NEVER;
};

}  // namespace KolbrinSdk
