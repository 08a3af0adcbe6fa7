#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct AnalyticsConstants {
  static constexpr const char* TRANSACTION_REWARD = "REWARD";
  static constexpr const char* TRANSACTION_PURCHASE = "PURCHASE";
  static constexpr const char* SINK_SHOP = "SHOP";
};

// An event that waits on the device to be sent: one row of DatabaseHandler's table.
struct DatabaseEventModel {
  static void Describe(Fields<DatabaseEventModel>& fields);
  // A new event of this moment, session, player and device.
  static DatabaseEventModel Create(std::string eventName, std::string eventData, std::string variantId = {});

  bool operator==(const DatabaseEventModel& other) const = default;

  std::string EventId{};
  std::string SessionId{};
  std::string UserId{};
  // The server's time, as "2026-03-01 14:30:00".
  std::string EventDateTime{};
  std::string EventName{};
  std::string EventData{};
  // The same moment on the device's clock.
  std::string EventLocalDateTime{};
  std::string GameVersion{};
  std::string CountryCode{};
  std::string OperatingSystem{};
  std::string VariantId{};
};

// One record of a delivery stream.
struct SerializedEventModel {
  static void Describe(Fields<SerializedEventModel>& fields);

  std::string Data;
};

// A batch of events for a delivery stream.
struct EventStreamDataModel {
  static void Describe(Fields<EventStreamDataModel>& fields);

  std::string DeliveryStreamName;
  std::vector<SerializedEventModel> Records;
};

// The variant of a table that a player was given.
struct VariantModel {
  static void Describe(Fields<VariantModel>& fields);

  std::string Id;
  std::string Table;
  std::string VariantId;
};

}  // namespace KolbrinSdk
