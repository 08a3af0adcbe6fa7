/*
 * Reads the analytics settings, refuses unusable periods, and works out the name under which an
 * event is sent. AnalyticsManager fetches the settings through Current while loading, and asks
 * SentName for each custom event that is not ignored.
 */
#include "sdk/services/analytics/analytics_configuration.h"

#include "sdk/backend/sdk_configuration.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {

void ProductAnalyticsConfiguration::Describe(Fields<ProductAnalyticsConfiguration>& fields) {
  fields.Optional("APIKey", &ProductAnalyticsConfiguration::APIKey);
}

void KolbrinAnalyticsConfiguration::Describe(Fields<KolbrinAnalyticsConfiguration>& fields) {
  fields.Optional("DeliveryStreamName", &KolbrinAnalyticsConfiguration::DeliveryStreamName);
}

void AnalyticsConfiguration::Describe(Fields<AnalyticsConfiguration>& fields) {
  using Self = AnalyticsConfiguration;
  fields.Optional("DebugAnalyticsEvents", &Self::DebugAnalyticsEvents)
      .Optional("DispatchEventsPeriod", &Self::DispatchEventsPeriod)
      .Optional("HealthDispatchEventsPeriod", &Self::HealthDispatchEventsPeriod)
      .Optional("EventsToIgnore", &Self::EventsToIgnore)
      .Optional("EventsToRename", &Self::EventsToRename)
      .Optional("EventsForLTE", &Self::EventsForLTE)
      .Optional("UseKolbrinAnalytics", &Self::UseKolbrinAnalytics)
      .Optional("UseSocialAnalytics", &Self::UseSocialAnalytics)
      .Optional("UseCloudAnalytics", &Self::UseCloudAnalytics)
      .Optional("UseProductAnalytics", &Self::UseProductAnalytics)
      .Optional("KolbrinAnalyticsConfiguration", &Self::KolbrinAnalyticsConfiguration)
      .Optional("ProductAnalyticsConfiguration", &Self::ProductAnalyticsConfiguration)
      .AfterRead(&Self::CheckPeriods);
}

// Runs once the fields are read, so it sees defaults as well as given values. Both periods serve
// as repeat intervals, and a single one at 0 or below makes the read throw.
void AnalyticsConfiguration::CheckPeriods() {
  if (DispatchEventsPeriod <= 0 || HealthDispatchEventsPeriod <= 0) {
    throw DataError("DispatchEventsPeriod and HealthDispatchEventsPeriod must be above 0");
  }
}

std::shared_ptr<AnalyticsConfiguration> AnalyticsConfiguration::Current() {
  const auto sdk = Services::Find<SdkConfiguration>();
  return sdk ? sdk->AnalyticsConfiguration : nullptr;
}

std::string AnalyticsConfiguration::WithModeSuffix(const std::string& eventName) const {
  const bool isEventMode = GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT;
  return isEventMode && Contains(EventsForLTE, eventName) ? eventName + "_LTE" : eventName;
}

// The suffix list is compared with the new name, not the old one. If "Win" is renamed to
// "Victory", then "Victory" must be in EventsForLTE to be sent as "Victory_LTE" in event mode;
// listing "Win" has no effect. A name without a rename entry stands for itself.
std::string AnalyticsConfiguration::SentName(const std::string& eventName) const {
  return WithModeSuffix(EventsToRename.GetOr(eventName, eventName));
}

}  // namespace KolbrinSdk
