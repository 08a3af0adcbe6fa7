/*
 * Puts the authored configuration in place at creation and answers the debug questions from it.
 */
#include "sdk/core/setup/sdk_manager.h"

#include "sdk/services/analytics/analytics_configuration.h"

namespace KolbrinSdk {

REGISTER_TYPE(SdkManager);

void SdkManager::Describe(Fields<SdkManager>& fields) {
  fields.Optional("Configuration", &SdkManager::_authored);
}

void SdkManager::OnCreate() {
  Singleton::OnCreate();
  // Without an authored asset, Configuration keeps what it already held.
  if (_authored.Get()) Configuration = _authored.Get();
}

bool SdkManager::DebugsSdkEvents() const { return Configuration->DebugSdkEvents; }

bool SdkManager::DebugsAnalyticsEvents() const {
  // Both the configuration and its analytics part must be set by now.
  return Configuration->AnalyticsConfiguration->DebugAnalyticsEvents;
}

}  // namespace KolbrinSdk
