#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class SdkConfiguration;

// Decides which implementation serves each of the SDK's services, when its scene is created. Managers take
// them from Services as they load.
class DefaultInstaller : public Component {
 public:
  static void Describe(Fields<DefaultInstaller>& fields);

  // Only the last is used: a configuration names its environment itself.
  Asset<SdkConfiguration> Configuration_Dev;
  Asset<SdkConfiguration> Configuration_Staging;
  Asset<SdkConfiguration> Configuration_Prod;

 protected:
  virtual void InstallBindings();
  virtual void InstallAnalyticsManagerBinding();
  virtual void InstallTitleManagerBinding();
  virtual void InstallShopManagerBinding();
  virtual void InstallRemoteLocalizationBinding();

 private:
  void OnCreate() override { InstallBindings(); }
};

}  // namespace KolbrinSdk
