/*
 * Sends events, user properties and the user id to the platform's cloud analytics. Custom events
 * and economy events both pass through ParametersOf, which fits values to what the platform takes,
 * while the trace shows the data before that conversion. InitializeAnalytics must run first, since
 * it sets the configuration that the inherited methods read.
 */
#include "sdk/services/analytics/cloud_analytics_service.h"

#include "platform/analytics/analytics.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/services/analytics/analytics_configuration.h"
#include "sdk/services/analytics/transaction_event_model.h"

namespace KolbrinSdk {
namespace {

Platform::CloudAnalytics& Cloud() { return Services::Get<Platform::CloudAnalytics>(); }

Value::Object ParametersOf(const AnalyticsData& data) {
  Value::Object parameters;
  for (const auto& [name, value] : data) {
    const Value& content = value.Content;
    // A value outside these three kinds is sent as text: a boolean true becomes "true".
    const bool travelsAsItIs =
        value.IsWideInteger || content.IsText() || content.GetKind() == Value::Kind::Double;
    parameters[name] = travelsAsItIs ? content : Value(content.ToJson());
  }
  return parameters;
}

}  // namespace

void CloudAnalyticsService::InitializeAnalytics(Action initializationFinished) {
  _analyticsConfiguration = AnalyticsConfiguration::Current();
  Cloud().SetCollecting(true);
  // The callback runs last, when the configuration is in place, so it may already report events.
  Call(initializationFinished);
}

void CloudAnalyticsService::SetUserId(const std::string& userId) { Cloud().SetUserId(userId); }

void CloudAnalyticsService::TrackCustomEvent(const std::string& eventName, const AnalyticsData& data) {
  Cloud().RecordEvent(eventName, ParametersOf(data));
  Trace(eventName, PlainValuesOf(data));
}

void CloudAnalyticsService::TrackCustomProperty(const std::string& propertyName,
                                                const std::string& propertyValue) {
  Cloud().SetUserProperty(propertyName, propertyValue);
  LogHelper::LogAnalytics(fmt::format("Custom Property Type: {} Data: {}", propertyName, propertyValue));
}

const char* CloudAnalyticsService::ValueParameter() const {
  return Platform::CloudAnalytics::VALUE_PARAMETER;
}

// Records the event directly instead of through TrackCustomEvent, so that the trace can show the
// whole transaction record, although the platform gets just the event's data.
void CloudAnalyticsService::SendEconomyEvent(const std::string& eventName, const AnalyticsData& data,
                                             const TransactionEventModel& record) {
  Cloud().RecordEvent(eventName, ParametersOf(data));
  Trace(eventName, ToValue(record));
}

}  // namespace KolbrinSdk
