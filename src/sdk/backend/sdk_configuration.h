#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class AdsConfiguration;
class AnalyticsConfiguration;
class BackendConfiguration;

// The SDK's settings: an asset, content/config/<key>.json. A part that the file leaves out has its defaults.
class SdkConfiguration {
 public:
  SdkConfiguration();

  static void Describe(Fields<SdkConfiguration>& fields);
  static std::shared_ptr<SdkConfiguration> Load(const std::string& key);

  // "dev", "staging" or "prod".
  std::string Environment = "dev";
  bool DebugSdkEvents = false;
  std::string SdkVersion;
  std::shared_ptr<KolbrinSdk::AnalyticsConfiguration> AnalyticsConfiguration;
  std::shared_ptr<KolbrinSdk::BackendConfiguration> BackendConfiguration;
  std::shared_ptr<KolbrinSdk::AdsConfiguration> AdsConfiguration;

 private:
  void Validate();
};

}  // namespace KolbrinSdk
