#pragma once

#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {

// Holds the SDK's settings.
class SdkManager final : public Singleton<SdkManager> {
 public:
  // TODO: hold the SdkConfiguration as Configuration
  bool DebugsSdkEvents() const;
  bool DebugsAnalyticsEvents() const;
};

}  // namespace KolbrinSdk
