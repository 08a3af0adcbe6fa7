#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// A production bonus that every watched video extends by one span, up to a limit. It lives in player data
// as a count and the start of the oldest span, so it runs down while the game is closed too. A scene holds
// one subclass at most, since all use the same keys and modifier tag.
class StackedAdBonus : public ILoadable {
 public:
  // The stack
  virtual int GetAmountStackedAds() const;
  int GetMaxAmountOfAds() const { return _maxAdsStacked; }
  bool CanWatchMoreAds() const { return GetAmountStackedAds() < _maxAdsStacked; }
  virtual bool IsAdBonusActive() const;
  virtual float GetAdBonusMultiplier() const = 0;

  // Seconds, on the server clock
  int GetAdBonusDuration() const { return _adBonusDuration; }
  int GetTotalBonusDuration() const;
  // 0 when no bonus was ever started.
  virtual int64_t GetBonusExpirationTime() const;
  // Negative once the bonus has run out.
  int64_t GetBonusTimeRemaining() const;

  // The modifier of every site's yield
  virtual void AddAdBonusModifier();
  virtual void RemoveAdBonusModifier();

  // Works off the ads whose span has passed, and arranges the next check.
  virtual void CheckIfShouldUnstack();

 protected:
  void OnEnable() override;

  // Takes the table's values and queues the reminder that fits the stack.
  void LoadStack(int maxAdsStacked, int adBonusDuration);
  // False, after a warning, when the stack is full.
  bool StackAd();
  int64_t GetAdsStarted() const;

  virtual void OfflineFinished() = 0;
  virtual void AdUnstacked() = 0;
  virtual void TimeTravelApplied() { CheckIfShouldUnstack(); }
  virtual void ScheduleNoAdsNotification();

 private:
  void ScheduleCheck(int64_t seconds);
  Routine WaitUntilCheckUnstack(int64_t seconds);
  void ScheduleExpiryNotification() const;

  int _maxAdsStacked = 0;
  int _adBonusDuration = 0;
  RoutineHandle _nextCheck;
};

}  // namespace KolbrinSdk
