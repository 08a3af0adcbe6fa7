/*
 * Maps the calendar table and the stored progression to their named fields, and registers a
 * content check for the table's courses. The courses sit in an untyped value, so the check reads
 * them into course models itself, then tests the lengths and minimums that CalendarManager's day
 * arithmetic depends on.
 */
#include "sdk/liveops/calendar/calendar_models.h"

#include "sdk/backend/economy/transaction.h"
#include "sdk/backend/title/title_tables.h"

namespace KolbrinSdk {
namespace {

void CheckCourses(const CalendarModel& calendar, Problems& problems) {
  Reader reader(Reader::Mode::Stored,
                fmt::format("{}: {}", TitleTables::PathOf(CalendarsModel::TABLE), calendar.CalendarName));
  reader.Check = &problems;
  const auto courses = FromValue<std::vector<CalendarCourseModel>>(
      calendar.CalendarCourses.GetOr(CalendarModel::COURSES), reader);
  if (courses.empty()) problems.Add(reader.Place(), "CalendarCourses: no \"Courses\"");
  for (const CalendarCourseModel& course : courses) {
    const std::string place = fmt::format("{}: course {}", reader.Place(), course.Id);
    const int length = course.CourseLenght();
    // CalendarManager gets a course's first day by multiplying its position by its own length:
    // with lengths 7, 7 and 5, the third would start at 2 * 5 = 10 instead of 14.
    if (length != courses.front().CourseLenght())
      problems.Add(place, "BaseRewards: the courses differ in length");
    if (!course.VipRewards.empty() && Count(course.VipRewards) != length)
      problems.Add(place, "VipRewards: not one a day");
    // IsCourseClaimeable counts the days before the last one, so a course of 7 days can ask for 6
    // at most; a minimum of 7 could not be reached.
    if (course.MinClaimForBonus >= length)
      problems.Add(place, "MinClaimForBonus: the last day does not count");
  }
}

void CheckCalendars(Problems& problems) {
  const auto table = TitleTables::Read<CalendarsModel>(problems, CalendarsModel::TABLE);
  for (const CalendarModel& calendar : table.Calendars) CheckCourses(calendar, problems);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckCalendars);

void CalendarCourseModel::Describe(Fields<CalendarCourseModel>& fields) {
  fields.Required("Id", &CalendarCourseModel::Id)
      .Required("BaseRewards", &CalendarCourseModel::BaseRewards)
      .Optional("VipRewards", &CalendarCourseModel::VipRewards)
      .Optional("MinClaimForBonus", &CalendarCourseModel::MinClaimForBonus)
      .Optional("CompletionBaseRewards", &CalendarCourseModel::CompletionBaseRewards)
      .Optional("CompletionVipRewards", &CalendarCourseModel::CompletionVipRewards);
}

// CalendarCourses stays a raw map here; ReadCourses and CheckCourses each turn its "Courses"
// member into models.
void CalendarModel::Describe(Fields<CalendarModel>& fields) {
  fields.Required("CalendarName", &CalendarModel::CalendarName)
      .Optional("Prerequisites", &CalendarModel::Prerequisites)
      .Required("CalendarCourses", &CalendarModel::CalendarCourses);
}

void CalendarsModel::Describe(Fields<CalendarsModel>& fields) {
  fields.Required("Calendars", &CalendarsModel::Calendars)
      .Optional("UnlockPrerequisites", &CalendarsModel::UnlockPrerequisites)
      .Optional("CanMissDays", &CalendarsModel::CanMissDays)
      .Optional("SendLocalNotifications", &CalendarsModel::SendLocalNotifications)
      .Optional("CustomData", &CalendarsModel::CustomData);
}

// Each field is optional, so that a stored record lacking one can still be read. The names are
// keys in saved player data: renaming one loses what players have stored under it.
void CalendarProgressionModel::Describe(Fields<CalendarProgressionModel>& fields) {
  fields.Optional("CompletedCalendars", &CalendarProgressionModel::CompletedCalendars)
      .Optional("AssignedCalendar", &CalendarProgressionModel::AssignedCalendar)
      .Optional("ClaimedDays", &CalendarProgressionModel::ClaimedDays)
      .Optional("ClaimedCourses", &CalendarProgressionModel::ClaimedCourses)
      .Optional("LastClaimedDay", &CalendarProgressionModel::LastClaimedDay)
      .Optional("StartingDate", &CalendarProgressionModel::StartingDate);
}

}  // namespace KolbrinSdk
