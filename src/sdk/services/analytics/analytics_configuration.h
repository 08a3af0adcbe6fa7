#pragma once

#include "sdk/core/setup/base_configuration.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

class ProductAnalyticsConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<ProductAnalyticsConfiguration>& fields);

  std::string APIKey;
};

class KolbrinAnalyticsConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<KolbrinAnalyticsConfiguration>& fields);

  std::string DeliveryStreamName;
};

// The analytics part of the SDK's settings. All names are compared exactly.
class AnalyticsConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<AnalyticsConfiguration>& fields);
  // That of the SDK manager; null when there is none.
  static std::shared_ptr<AnalyticsConfiguration> Current();

  bool Ignores(const std::string& eventName) const { return Contains(EventsToIgnore, eventName); }
  // Adds "_LTE" to a listed name while an event is being played.
  std::string WithModeSuffix(const std::string& eventName) const;
  // Renamed once, then with that suffix.
  std::string SentName(const std::string& eventName) const;

  bool DebugAnalyticsEvents = false;
  // Seconds of game time.
  float DispatchEventsPeriod = 30;
  float HealthDispatchEventsPeriod = 300;
  // These go to each service's EventIgnored. "Screen" switches off the reports of screen names.
  std::vector<std::string> EventsToIgnore;
  TextMap<std::string> EventsToRename;
  std::vector<std::string> EventsForLTE;

  // Which services a build is meant to hold; the running game does not ask.
  bool UseKolbrinAnalytics = false;
  bool UseSocialAnalytics = false;
  bool UseCloudAnalytics = false;
  bool UseProductAnalytics = false;
  KolbrinSdk::KolbrinAnalyticsConfiguration KolbrinAnalyticsConfiguration;
  KolbrinSdk::ProductAnalyticsConfiguration ProductAnalyticsConfiguration;

 private:
  void CheckPeriods();
};

}  // namespace KolbrinSdk
