/*
 * Shows the calendar window with its countdown, and the button that opens it. Pressing the button
 * enables the dialog and then calls Initialize, which reads the waiting time afresh on each
 * opening but builds the course rows only on the first. The countdown routine and the handler for
 * a claimed day share one number: the routine lowers it each second and the handler replaces it.
 * Completion of the calendar stops the routine and fixes the label.
 */
#include "sdk/liveops/calendar/calendar_dialog.h"

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/liveops/calendar/calendar_grid_items.h"
#include "sdk/liveops/calendar/calendar_manager.h"

namespace KolbrinSdk {
namespace {

std::string CountdownText(int64_t seconds) {
  if (seconds <= 0) return "Reward Available";
  // Splits the span by reading it as a clock time, so 3725 seconds gives hour 1, minute 2, second
  // 5 and the text ends in "1:2:5".
  const DateTime left = DateTime::Utc(seconds);
  return fmt::format("Next Claim In {}:{}:{}", left.Hour, left.Minute, left.Second);
}

}  // namespace

REGISTER_TYPE(CalendarDialog);
REGISTER_TYPE(CalendarButton);

void CalendarDialog::Describe(Fields<CalendarDialog>& fields) {
  fields.Required("LayoutGroup", &CalendarDialog::LayoutGroup)
      .Required("NextClaimLabel", &CalendarDialog::NextClaimLabel)
      .Required("CalendarCourseGridItemTemplate", &CalendarDialog::CalendarCourseGridItemTemplate);
}

void CalendarDialog::OnEnable() {
  ListenWhileEnabled(CalendarManager::OnCalendarDayClaimed, &CalendarDialog::OnCalendarDayClaimed);
  ListenWhileEnabled(CalendarManager::OnCalendarCompletedEvent, &CalendarDialog::OnCalendarCompleted);
  ListenWhileEnabled(Input::OnFrame(), [this] {
    if (Input::TakeBack()) SetActive(false);
  });
}

void CalendarDialog::Initialize() {
  _nextRewardTime = CalendarManager::Instance->GetTimeUntilNextReward();
  // The dialog can be opened again while a countdown runs, and two of them would lower the number
  // twice a second.
  _countdown.Stop();
  _countdown = Start(CountDown());
  // After the countdown has begun: showing the days may complete the calendar, which ends it.
  if (!std::exchange(_initialized, true)) PopulateCalendarCourses();
}

void CalendarDialog::PopulateCalendarCourses() {
  const CalendarCourseList courses = CalendarManager::Instance->GetActiveCalendarCourses();
  for (int position = 0; position < Count(courses); ++position) {
    const Ref<Node> row = CalendarCourseGridItemTemplate->Instantiate(LayoutGroup->GetNode());
    // The position goes along with the course because the row works out its day numbers from it.
    row->Get<CalendarCourseGridItem>()->PopulateCourse(courses[position], position);
  }
  LayoutGroup->Rebuild();
}

Routine CalendarDialog::CountDown() {
  for (;;) {
    // Lowered before it is shown, so a wait of 10 seconds first reads as 9. At 0 and below the
    // text stays "Reward Available", and the loop runs on until it is stopped.
    NextClaimLabel->SetText(CountdownText(--_nextRewardTime));
    co_await Seconds(1);
  }
}

void CalendarDialog::OnCalendarDayClaimed() {
  // The running countdown picks up the new number on its next step, so it needs no restart.
  _nextRewardTime = CalendarManager::Instance->GetTimeUntilNextReward();
}

void CalendarDialog::OnCalendarCompleted() {
  // Stopped first, or the next step would write over the final text.
  _countdown.Stop();
  NextClaimLabel->SetText("Calendar Completed");
}

void CalendarButton::Describe(Fields<CalendarButton>& fields) {
  fields.Required("CalendarDialogButton", &CalendarButton::CalendarDialogButton)
      .Required("CalendarDialog", &CalendarButton::CalendarDialog)
      .Action("OpenCalendar", &CalendarButton::OpenCalendar);
}

void CalendarButton::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &CalendarButton::Refresh);
  // Its screen may be made only after the loading has ended.
  Refresh();
}

void CalendarButton::Refresh() {
  // The manager may not exist yet when the button is enabled, so it is tested before it is asked.
  CalendarDialogButton->SetInteractable(CalendarManager::Instance &&
                                        CalendarManager::Instance->IsCalendarAvailable());
}

void CalendarButton::OpenCalendar() {
  // Enabled before Initialize, because building the rows may complete the calendar and the dialog
  // hears that event only while enabled.
  CalendarDialog->SetActive(true);
  CalendarDialog->Initialize();
}

}  // namespace KolbrinSdk
