#include "sdk/core/helpers/time_helper.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {
namespace {

// The end of the year 9999. Anything later is no time, and would overflow the sums made of it.
constexpr int64_t LATEST_SERVER_TIME = 253402300799;

// Frames that add up to a second must count as one, though their sum in doubles may fall just short.
constexpr double ROUNDING_SLACK = 1e-6;

struct ServerClock {
  std::optional<int64_t> Anchor;
  // The real time at which the anchor was true.
  std::optional<double> StoredAt;
};

std::optional<int64_t> ServerTimeInTitleData() {
  if (!TitleManager::Instance) return std::nullopt;
  const auto time = Text::ToInt64(TitleManager::Instance->GetFromTitleData(TitleManager::SERVER_TIME_KEY));
  return time && *time >= 0 && *time <= LATEST_SERVER_TIME ? time : std::nullopt;
}

const ServerClock& AnchoredClock() {
  ServerClock& clock = LaunchState<ServerClock>();
  if (clock.Anchor) return clock;
  const std::optional<int64_t> serverTime = ServerTimeInTitleData();
  if (!serverTime || !clock.StoredAt) clock.StoredAt = Time::Real();
  clock.Anchor = serverTime.value_or(Time::UnixSeconds());
  return clock;
}

int64_t TimeTravel() {
  if (!PlayerManager::Instance) return 0;
  return PlayerManager::Instance->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME);
}

}  // namespace

int64_t TimeHelper::GetTimeInServer() {
  const ServerClock& clock = AnchoredClock();
  return *clock.Anchor + TimeTravel() + static_cast<int64_t>(Time::Real() - *clock.StoredAt + ROUNDING_SLACK);
}

DateTime TimeHelper::GetTimeInServerDateTime() { return FromUnixTime(GetTimeInServer()); }

int64_t TimeHelper::GetTimeElapsedSinceEvent(int64_t eventTime) { return GetTimeInServer() - eventTime; }

int64_t TimeHelper::GetTimeRemainingUntilEvent(int64_t eventTime) { return eventTime - GetTimeInServer(); }

DateTime TimeHelper::FromUnixTime(int64_t unixTime) { return DateTime::Utc(unixTime); }

int64_t TimeHelper::ToUnixTime(const DateTime& dateTime) { return dateTime.ToUnix(); }

DateTime TimeHelper::ToLocal(const DateTime& utcTime) { return DateTime::Local(utcTime.ToUnix()); }

void TimeHelper::ServerTimeStored() {
  ServerClock& clock = LaunchState<ServerClock>();
  if (!clock.Anchor) clock.StoredAt = Time::Real();
}

}  // namespace KolbrinSdk
