/*
 * Counts a start of the game in the main record and reports the figures to analytics. CountStart
 * first adds the keys that a new player lacks, then counts the session, reports the days since the
 * first login and, if a whole day has passed since the last active day counted, counts another.
 * The keys must come first, because the day arithmetic reads the timers among them.
 */
#include "sdk/backend/player/start_bookkeeping.h"

#include "engine/scene/application.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/saturating.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk::StartBookkeeping {
namespace {

constexpr auto MAIN_GAME = GameModeConstants::MAIN_GAME;

void Report(const std::string& property, const std::string& value) {
  AnalyticsManager::TrackCustomProperty(property, value);
}

// The map alone decides T, so a plain 0 or 1 also fits a map of another number type. The result
// tells whether the key was new.
template <class T>
bool AddIfMissing(TextMap<T>& values, const std::string& key, std::type_identity_t<T> value) {
  if (values.contains(key)) return false;
  values[key] = value;
  return true;
}

void AddMissingKeys(PlayerInfoModel& record, int64_t now) {
  // A missing session counter marks a new player, the one time the install version is reported.
  // CountStart raises the 0 to 1 straight afterwards.
  if (AddIfMissing(record.Counters, CountersConstants::SESSIONS_AMOUNT, 0)) {
    Report("InstallVersion", Application::Current().Options().Version);
  }
  // Starts at 1 because the first day is itself active. The last active date is set to now below,
  // so the same start does not count it twice.
  if (AddIfMissing(record.Counters, CountersConstants::DAYS_ACTIVE, 1))
    Report(CountersConstants::DAYS_ACTIVE, "1");
  AddIfMissing(record.Flags, FlagsConstants::IS_SPENDER, false);
  AddIfMissing(record.Timers, TimersConstants::FIRST_LOGIN, now);
  AddIfMissing(record.Timers, TimersConstants::LAST_ACTIVE_DATE, now);
}

void CountAndReport(PlayerManager& player, const std::string& counter) {
  player.SetCounter(counter, 1, MAIN_GAME, true);
  Report(counter, std::to_string(player.GetCounter(counter, MAIN_GAME)));
}

int WholeDaysSince(PlayerManager& player, const std::string& timer, int64_t now) {
  // Subtracted as doubles, since two 64-bit times far apart could overflow as integers.
  const double seconds = static_cast<double>(now) - static_cast<double>(player.GetTimer(timer, MAIN_GAME));
  return Saturate(seconds / SECONDS_PER_DAY);
}

}  // namespace

void CountStart(PlayerManager& player) {
  const auto record = player.GetPlayerInfoModel(MAIN_GAME);
  if (!record) return;
  const int64_t now = TimeHelper::GetTimeInServer();
  AddMissingKeys(*record, now);
  CountAndReport(player, CountersConstants::SESSIONS_AMOUNT);

  // Retention is counted up to the device's local time, although the first login is in UTC.
  const int64_t localNow = DateTime::Local(Time::UnixSeconds()).ToUnix();
  Report("DaysRetained", std::to_string(WholeDaysSince(player, TimersConstants::FIRST_LOGIN, localNow)));

  // A day here is 24 hours since the last one counted, not a change of date. After Monday 22:00, a
  // start on Tuesday at 08:00 does not count and leaves the timer alone, so one at 22:00 does.
  if (WholeDaysSince(player, TimersConstants::LAST_ACTIVE_DATE, now) < 1) return;
  CountAndReport(player, CountersConstants::DAYS_ACTIVE);
  player.SetTimer(TimersConstants::LAST_ACTIVE_DATE, now, MAIN_GAME);
  const DateTime today = DateTime::Utc(now);
  Report(TimersConstants::LAST_ACTIVE_DATE,
         fmt::format("{:02}/{:02}/{:04}", today.Month, today.Day, today.Year));
}

}  // namespace KolbrinSdk::StartBookkeeping
