#pragma once

#include "sdk/core/formatters/formatter.h"
#include "sdk/sdk.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

// Counts down on the server clock, ticking once a second while its node is active.
class TimerLabel : public Component {
 public:
  static void Describe(Fields<TimerLabel>& fields);

  // Replaces a running countdown, whose end action is dropped. `totalDuration` is the whole that
  // PercentageLeft is a share of; 0 stands for `seconds`. Guard actions whose owner may go before the label.
  void StartTimer(int64_t seconds, Action endAction = {}, int totalDuration = 0, Action updateAction = {});
  // Ends it now, running the end action.
  void StopTimer();
  bool IsRunning() const { return _timerRunning; }

  Ref<Label> TimeLabel;
  std::string TimeFormatterName = DEFAULT_FORMATTER;
  std::string TextIfNotRunning;
  std::string Prefix;
  std::string Suffix;
  // As of the last tick
  int64_t timeLeft = 0;
  float PercentageLeft = 0;

 protected:
  void OnEnable() override;
  void OnStart() override;
  // On every tick, before the text is written.
  virtual void TimeLeftUpdated() {}

 private:
  Routine Count(int run);
  void Tick();
  void ShowIdleText();

  Action updateTimerDelegate;
  Action endTimerDelegate;
  int64_t startedTime = 0;
  int64_t duration = 0;
  int64_t _totalDuration = 0;
  bool _timerRunning = false;
  // Only the latest routine goes on. A handle would not do: the first tick comes before Start returns one.
  int _run = 0;
};

}  // namespace KolbrinSdk
