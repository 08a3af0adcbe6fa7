#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Button;
class Label;
class Template;
}  // namespace Engine

namespace KolbrinSdk {

class LayoutGroup;

// The calendar's window: a row for each course, and a countdown to the next reward. It is no panel: its
// button switches it on, and the back key or any control that switches it off closes it.
class CalendarDialog : public Component {
 public:
  static void Describe(Fields<CalendarDialog>& fields);

  void Initialize();

 protected:
  void OnEnable() override;
  virtual void PopulateCalendarCourses();

 private:
  void OnCalendarDayClaimed();
  void OnCalendarCompleted();
  Routine CountDown();

  Ref<KolbrinSdk::LayoutGroup> LayoutGroup;
  Ref<Label> NextClaimLabel;
  Asset<Template> CalendarCourseGridItemTemplate;

  bool _initialized = false;
  int64_t _nextRewardTime = 0;
  RoutineHandle _countdown;
};

// Opens the calendar; it can be pressed while the player has one.
class CalendarButton final : public Component {
 public:
  static void Describe(Fields<CalendarButton>& fields);

  void OpenCalendar();

 private:
  void OnEnable() override;
  void Refresh();

  Ref<Button> CalendarDialogButton;
  Ref<KolbrinSdk::CalendarDialog> CalendarDialog;
};

}  // namespace KolbrinSdk
