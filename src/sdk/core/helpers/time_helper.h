#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// The server clock, in Unix seconds: the title data's "server_time", plus the real time since that was
// stored, plus the player's time travel. Setting the device's clock does not move it.
//
// The first reading fixes the anchor for the whole launch; with no usable "server_time" by then, it is the
// device's UTC time.
class TimeHelper {
 public:
  // Now
  static int64_t GetTimeInServer();
  static DateTime GetTimeInServerDateTime();
  static int64_t GetTimeElapsedSinceEvent(int64_t eventTime);
  // Negative once the moment has passed.
  static int64_t GetTimeRemainingUntilEvent(int64_t eventTime);

  // Conversions
  static DateTime FromUnixTime(int64_t unixTime);
  static int64_t ToUnixTime(const DateTime& dateTime);
  static DateTime ToLocal(const DateTime& utcTime);

  // Whoever stores "server_time" says so here, as the clock counts from that moment.
  static void ServerTimeStored();
};

}  // namespace KolbrinSdk
