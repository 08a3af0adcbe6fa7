#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/liveops/events/limited_time_event_model.h"

namespace KolbrinSdk {

// Chooses the active event when it loads, maps keys for the event mode, removes the records of old events
// and returns to the main game when the event ends. Managers that map keys load after it.
class LimitedTimeEventsManager final : public LoadableSingleton<LimitedTimeEventsManager> {
 public:
  using EventModel = std::shared_ptr<LimitedTimeEventModel>;

  void StartLoading() override;

  // The key to use for a table (`fromConfiguration`) or for player data. Outside an event, and with no
  // manager, that is the key itself.
  static std::string GetConfigurationMapping(const std::string& key, bool fromConfiguration);

  // Events; null for none
  const EventModel& ActiveEvent() const { return _activeEvent; }
  // The first that has not ended, started or not.
  EventModel GetUpcomingEventModel() const;
  // Ended events that were played and whose reward is still to be collected.
  std::vector<EventModel> GetEventsNotCollected() const;
  const std::vector<std::shared_ptr<IPrerequisite>>& GetUnlockPrerequisites() const {
    return _config.UnlockPrerequisites;
  }

  // Seconds on the server clock; -1 when there is no such event or time
  int64_t GetTimeUntilActiveEventEnds() const;
  static int64_t GetTimeUntilEventEnds(const LimitedTimeEventModel& eventModel);
  int64_t GetTimeUntilNextEventStarts() const;
  static bool IsEventOver(const LimitedTimeEventModel& eventModel);

  void TrackEventCompleted() const;

 protected:
  void OnEnable() override;

 private:
  void CheckActiveEvent();
  void SeeIfShouldPruneEvents();
  void GameModeChanged(const std::string& currentGameMode);
  void TrackFirstVisit(const std::string& mode);
  Routine CheckIfEventOver();

  LimitedTimeEventsModel _config;
  EventModel _activeEvent;
  RoutineHandle _checkEventOverRoutine;
};

}  // namespace KolbrinSdk
