#include "sdk/backend/sdk_configuration.h"

#include "engine/assets/content.h"
#include "sdk/backend/backend_configuration.h"
#include "sdk/liveops/ads/ads_configuration.h"
#include "sdk/services/analytics/analytics_configuration.h"

namespace KolbrinSdk {
namespace {

constexpr std::array<std::string_view, 3> ENVIRONMENTS = {"dev", "staging", "prod"};

}  // namespace

SdkConfiguration::SdkConfiguration()
    : AnalyticsConfiguration(std::make_shared<KolbrinSdk::AnalyticsConfiguration>()),
      BackendConfiguration(std::make_shared<KolbrinSdk::BackendConfiguration>()),
      AdsConfiguration(std::make_shared<KolbrinSdk::AdsConfiguration>()) {}

void SdkConfiguration::Describe(Fields<SdkConfiguration>& fields) {
  fields.Optional("Environment", &SdkConfiguration::Environment)
      .Optional("DebugSdkEvents", &SdkConfiguration::DebugSdkEvents)
      .Optional("SdkVersion", &SdkConfiguration::SdkVersion)
      .Optional("AnalyticsConfiguration", &SdkConfiguration::AnalyticsConfiguration)
      .Optional("BackendConfiguration", &SdkConfiguration::BackendConfiguration)
      .Optional("AdsConfiguration", &SdkConfiguration::AdsConfiguration)
      .AfterRead(&SdkConfiguration::Validate);
}

std::shared_ptr<SdkConfiguration> SdkConfiguration::Load(const std::string& key) {
  const std::string path = fmt::format("config/{}.json", key);
  return FromValue<std::shared_ptr<SdkConfiguration>>(Content::ReadJson(path), Reader::Mode::Authored, path);
}

void SdkConfiguration::Validate() {
  if (!Contains(ENVIRONMENTS, Environment))
    throw DataError(R"(Environment must be "dev", "staging" or "prod")");
  if (!BackendConfiguration) throw DataError("BackendConfiguration must not be null");
}

}  // namespace KolbrinSdk
