#include "sdk/core/setup/sdk_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(SdkManager);

bool SdkManager::DebugsSdkEvents() const { return false; }

bool SdkManager::DebugsAnalyticsEvents() const { return false; }

}  // namespace KolbrinSdk
