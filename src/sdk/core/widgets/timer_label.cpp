/*
 * Counts down to a fixed end time, reading the server clock on each tick, so time spent inactive
 * still counts. StartTimer and OnEnable start a routine, Tick updates the display, and StopTimer
 * handles both expiry and an early end.
 */
#include "sdk/core/widgets/timer_label.h"

#include "engine/ui/label.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/time_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(TimerLabel);

void TimerLabel::Describe(Fields<TimerLabel>& fields) {
  fields.Optional("TimeLabel", &TimerLabel::TimeLabel)
      .Optional("TimeFormatterName", &TimerLabel::TimeFormatterName)
      .Optional("TextIfNotRunning", &TimerLabel::TextIfNotRunning)
      .Optional("Prefix", &TimerLabel::Prefix)
      .Optional("Suffix", &TimerLabel::Suffix);
}

void TimerLabel::OnEnable() {
  if (_timerRunning) Start(Count(++_run));
}

void TimerLabel::OnStart() {
  if (!_timerRunning) ShowIdleText();
}

void TimerLabel::StartTimer(int64_t seconds, Action endAction, int totalDuration, Action updateAction) {
  endTimerDelegate = std::move(endAction);
  updateTimerDelegate = std::move(updateAction);
  duration = seconds;
  _totalDuration = totalDuration;
  startedTime = TimeHelper::GetTimeInServer();
  _timerRunning = true;
  // An inactive label starts counting in OnEnable. The first tick runs inside this call, so a
  // countdown of no length can end before StartTimer returns.
  if (IsActiveInHierarchy()) Start(Count(++_run));
}

void TimerLabel::StopTimer() {
  ++_run;
  _timerRunning = false;
  updateTimerDelegate = {};
  ShowIdleText();
  // Comes last, with the state already cleared, so that the end action can start a new countdown.
  Call(std::exchange(endTimerDelegate, {}));
}

Routine TimerLabel::Count(int run) {
  while (run == _run) {
    Tick();
    co_await Seconds(1);
  }
}

void TimerLabel::Tick() {
  timeLeft = TimeHelper::GetTimeRemainingUntilEvent(startedTime + duration);
  if (timeLeft <= 0) return StopTimer();

  TimeLeftUpdated();
  if (TimeLabel) TimeLabel->SetText(Prefix + FormatHelper::FormatTimer(timeLeft, TimeFormatterName) + Suffix);
  PercentageLeft =
      static_cast<float>(timeLeft) / static_cast<float>(_totalDuration != 0 ? _totalDuration : duration);
  Call(updateTimerDelegate);
}

void TimerLabel::ShowIdleText() {
  // Without an idle text the last time shown stays.
  if (TimeLabel && !TextIfNotRunning.empty()) TimeLabel->SetText(TextIfNotRunning);
}

}  // namespace KolbrinSdk
