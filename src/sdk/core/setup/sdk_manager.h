#pragma once

#include "sdk/backend/sdk_configuration.h"
#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {

// Holds the SDK's settings.
class SdkManager final : public Singleton<SdkManager> {
 public:
  static void Describe(Fields<SdkManager>& fields);

  bool DebugsSdkEvents() const;
  bool DebugsAnalyticsEvents() const;

  // In a template, the key of its asset.
  std::shared_ptr<SdkConfiguration> Configuration = std::make_shared<SdkConfiguration>();

 private:
  void OnCreate() override;

  Asset<SdkConfiguration> _authored;
};

}  // namespace KolbrinSdk
