/*
 * Loads the event table, makes the first event whose prerequisites pass the active one, then
 * prunes old player records, in that order because pruning measures from the active event. Start
 * and end times are read out of an event's time prerequisites by one lookup, on which the
 * countdowns and the over-check build. In a mode other than the main game, a routine polls the
 * active event's end and then sends the player back.
 */
#include "sdk/liveops/events/limited_time_events_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/prerequisites/time_prereq.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

constexpr double END_CHECK_SECONDS = 5;
constexpr const char* START = "lt";
constexpr const char* END = "gt";

// The first TimePrereq with this comparison decides, and nullopt means the event has no such
// bound. With a time of 1000 and a server clock of 940 the result is 60; at 1010 it is -10.
std::optional<int64_t> SecondsUntil(const LimitedTimeEventModel& event, std::string_view comparison) {
  for (const auto& prerequisite : event.Prerequisites) {
    const auto* time = dynamic_cast<const TimePrereq*>(prerequisite.get());
    if (time && time->Comparison == comparison) return time->UnixTime() - TimeHelper::GetTimeInServer();
  }
  return std::nullopt;
}

}  // namespace

REGISTER_TYPE(LimitedTimeEventsManager);

void LimitedTimeEventsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(GameModeManager::OnGameModeChanged, &LimitedTimeEventsManager::GameModeChanged);
}

void LimitedTimeEventsManager::StartLoading() {
  if (const auto table = ConfigHelper::LoadConfig<LimitedTimeEventsModel>("events")) _config = *table;
  CheckActiveEvent();
  SeeIfShouldPruneEvents();
  FinishedLoading(true);
}

void LimitedTimeEventsManager::CheckActiveEvent() {
  const EventModel passing = FirstWhere(_config.Events, [](const EventModel& event) {
    return PrerequisiteHelper::CheckPrerequisites(event->Prerequisites);
  });
  // When nothing passes, an earlier choice stays in place.
  if (passing) _activeEvent = passing;
}

void LimitedTimeEventsManager::SeeIfShouldPruneEvents() {
  // Without an active event, age is measured from the first one that has not ended.
  const EventModel reference = _activeEvent ? _activeEvent : GetUpcomingEventModel();
  if (!reference || reference->Number == -1) return;
  PlayerRecords& records = PlayerManager::Instance->GetAllPlayerInfoModels();
  // Walks a copy, because erasing from the live records would invalidate the iterator the loop
  // stands on.
  for (const auto& [id, record] : PlayerRecords(records)) {
    const int64_t number = record->Counters.GetOr(PlayerManager::EVENT_NUMBER, -1);
    // With a reference number of 12 and 3 to keep, records numbered 0 to 9 go and 10 upwards stay.
    // A record without an event number reads as -1 and is kept.
    if (number >= 0 && reference->Number - number >= _config.EventDifferenceToKeep) records.erase(id);
  }
}

std::string LimitedTimeEventsManager::GetConfigurationMapping(const std::string& key,
                                                              bool fromConfiguration) {
  if (!Instance || !Instance->_activeEvent ||
      GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME)
    return key;
  const LimitedTimeEventModel& event = *Instance->_activeEvent;
  if (!fromConfiguration) return fmt::format("{}_{}", key, event.Name);
  // A table the event does not override falls back to the plain key, while player data gets a
  // suffix in any event: "coins" in an event named "Winter" becomes "coins_Winter".
  const std::string* mapped = event.Configurations.Find(key);
  if (!mapped) return key;
  LogHelper::LogSdk(fmt::format("Using mapped version of {}: {}", key, *mapped));
  return *mapped;
}

LimitedTimeEventsManager::EventModel LimitedTimeEventsManager::GetUpcomingEventModel() const {
  // An event without an end time yields -1 here, so it never counts as upcoming.
  return FirstWhere(_config.Events,
                    [](const EventModel& event) { return GetTimeUntilEventEnds(*event) > 0; });
}

std::vector<LimitedTimeEventsManager::EventModel> LimitedTimeEventsManager::GetEventsNotCollected() const {
  PlayerManager& player = *PlayerManager::Instance;
  std::vector<EventModel> events = _config.Events;
  std::erase_if(events, [&](const EventModel& event) {
    // Works on a copy of the list and drops events still open, those with no level counter (-1,
    // not played) and those already collected.
    return !IsEventOver(*event) ||
           player.GetCounterForSpecificEvent(CountersConstants::LTE_MAX_LEVEL_REACHED, event->Id(), -1) ==
               -1 ||
           player.GetFlagForSpecificEvent(FlagsConstants::LTE_REWARDS_COLLECTED, event->Id());
  });
  return events;
}

int64_t LimitedTimeEventsManager::GetTimeUntilActiveEventEnds() const {
  return _activeEvent ? GetTimeUntilEventEnds(*_activeEvent) : -1;
}

int64_t LimitedTimeEventsManager::GetTimeUntilEventEnds(const LimitedTimeEventModel& eventModel) {
  // One second past the end also gives -1, so test for a value above 0 rather than comparing with
  // -1.
  return SecondsUntil(eventModel, END).value_or(-1);
}

int64_t LimitedTimeEventsManager::GetTimeUntilNextEventStarts() const {
  const EventModel upcoming = GetUpcomingEventModel();
  // The upcoming event may already be running; its start then lies in the past and the result is
  // negative.
  return upcoming ? SecondsUntil(*upcoming, START).value_or(-1) : -1;
}

bool LimitedTimeEventsManager::IsEventOver(const LimitedTimeEventModel& eventModel) {
  // An event without an end time is never over.
  return SecondsUntil(eventModel, END).value_or(0) < 0;
}

void LimitedTimeEventsManager::TrackEventCompleted() const {
  if (_activeEvent) AnalyticsManager::TrackCustomEvent("EventCompleted", {{"eventId", _activeEvent->Id()}});
}

void LimitedTimeEventsManager::GameModeChanged(const std::string& currentGameMode) {
  // Stopped before the mode is looked at, so that going back to the main game also ends the
  // polling.
  _checkEventOverRoutine.Stop();
  if (currentGameMode == GameModeConstants::MAIN_GAME) return;
  TrackFirstVisit(currentGameMode);
  _checkEventOverRoutine = Start(CheckIfEventOver());
}

void LimitedTimeEventsManager::TrackFirstVisit(const std::string& mode) {
  // The flag is stored per mode, so EventStarted is sent on the first visit to each.
  if (!_activeEvent || PlayerManager::Instance->GetFlag(FlagsConstants::ALREADY_PLAYED_EVENT, mode)) return;
  AnalyticsManager::TrackCustomEvent("EventStarted", {{"eventId", _activeEvent->Id()}});
  PlayerManager::Instance->SetFlag(FlagsConstants::ALREADY_PLAYED_EVENT, true, mode);
}

Routine LimitedTimeEventsManager::CheckIfEventOver() {
  while (GetTimeUntilActiveEventEnds() > 0) co_await Seconds(END_CHECK_SECONDS);
  // Reached up to one check interval after the end, or at once when there is no active event or it
  // has no end time.
  GameModeManager::ChangeToMainGame(KolbrinSceneManager::LastScene());
}

}  // namespace KolbrinSdk
