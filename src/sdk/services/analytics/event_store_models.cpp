/*
 * Builds the event rows that wait on the device and names the fields of the models for event
 * storage, delivery streams and variants. Create gathers the session, player, application and
 * device details around the caller's name, data and variant. It needs AnalyticsManager and
 * PlayerManager to exist, as it reads both instances.
 */
#include "sdk/services/analytics/event_store_models.h"

#include "engine/base/date_time.h"
#include "engine/scene/application.h"
#include "platform/window/device.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

// Turns "2026-03-01T14:30:00" into "2026-03-01 14:30:00".
std::string RowText(const DateTime& time) { return Text::Replace(time.ToText(), "T", " "); }

}  // namespace

// These names are separate from the table's columns in DatabaseHandler: the variant is "VariantId"
// here and "VariantName" there. A new field has to be added in both places.
void DatabaseEventModel::Describe(Fields<DatabaseEventModel>& fields) {
  fields.Optional("EventId", &DatabaseEventModel::EventId)
      .Optional("SessionId", &DatabaseEventModel::SessionId)
      .Optional("UserId", &DatabaseEventModel::UserId)
      .Optional("EventDateTime", &DatabaseEventModel::EventDateTime)
      .Optional("EventName", &DatabaseEventModel::EventName)
      .Optional("EventData", &DatabaseEventModel::EventData)
      .Optional("EventLocalDateTime", &DatabaseEventModel::EventLocalDateTime)
      .Optional("GameVersion", &DatabaseEventModel::GameVersion)
      .Optional("CountryCode", &DatabaseEventModel::CountryCode)
      .Optional("OperatingSystem", &DatabaseEventModel::OperatingSystem)
      .Optional("VariantId", &DatabaseEventModel::VariantId);
}

DatabaseEventModel DatabaseEventModel::Create(std::string eventName, std::string eventData,
                                              std::string variantId) {
  // The time is read once, so that the server's time and the local time of a row describe the same
  // moment.
  const DateTime now = TimeHelper::GetTimeInServerDateTime();
  // The new id must be unique, because DatabaseHandler deletes sent rows by EventId. The
  // initializers have to keep the order in which the struct declares its fields.
  return {.EventId = Random::NewUuid(),
          .SessionId = AnalyticsManager::Instance->SessionId(),
          .UserId = PlayerManager::Instance->GetPlayerId(),
          .EventDateTime = RowText(now),
          .EventName = std::move(eventName),
          .EventData = std::move(eventData),
          .EventLocalDateTime = RowText(TimeHelper::ToLocal(now)),
          .GameVersion = Application::Current().Options().Version,
          .CountryCode = Platform::Device::Current().Region(),
          .OperatingSystem = Platform::Device::OPERATING_SYSTEM,
          .VariantId = std::move(variantId)};
}

void SerializedEventModel::Describe(Fields<SerializedEventModel>& fields) {
  fields.Optional("Data", &SerializedEventModel::Data);
}

// A batch names its stream once, beside the list of records.
void EventStreamDataModel::Describe(Fields<EventStreamDataModel>& fields) {
  fields.Optional("DeliveryStreamName", &EventStreamDataModel::DeliveryStreamName)
      .Optional("Records", &EventStreamDataModel::Records);
}

void VariantModel::Describe(Fields<VariantModel>& fields) {
  fields.Optional("Id", &VariantModel::Id)
      .Optional("Table", &VariantModel::Table)
      .Optional("VariantId", &VariantModel::VariantId);
}

}  // namespace KolbrinSdk
