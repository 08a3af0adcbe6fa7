/*
 * Binds the configuration first and then the analytics, title, shop and localization services,
 * each in a virtual step of its own. A derived installer can replace one step and keep the others,
 * or override InstallBindings to change the whole sequence.
 */
#include "sdk/core/setup/default_installer.h"

#include "sdk/backend/localization/cloud_localization_service.h"
#include "sdk/backend/sdk_configuration.h"
#include "sdk/backend/title/cloud_title_service.h"
#include "sdk/liveops/shop/store_iap_service.h"
#include "sdk/services/analytics/cloud_analytics_service.h"
#include "sdk/services/analytics/product_analytics_service.h"

namespace KolbrinSdk {

REGISTER_TYPE(DefaultInstaller);

void DefaultInstaller::Describe(Fields<DefaultInstaller>& fields) {
  // Only the production asset is required, as it is the one that gets bound.
  fields.Optional("Configuration_Dev", &DefaultInstaller::Configuration_Dev)
      .Optional("Configuration_Staging", &DefaultInstaller::Configuration_Staging)
      .Required("Configuration_Prod", &DefaultInstaller::Configuration_Prod);
}

void DefaultInstaller::InstallBindings() {
  Services::Bind<SdkConfiguration>(Configuration_Prod.Get());
  InstallAnalyticsManagerBinding();
  InstallTitleManagerBinding();
  InstallShopManagerBinding();
  InstallRemoteLocalizationBinding();
}

void DefaultInstaller::InstallAnalyticsManagerBinding() {
  // Both services are bound together as one list, so an override has to supply the full set.
  Services::Bind<AnalyticsServiceList>(std::make_shared<AnalyticsServiceList>(AnalyticsServiceList{
      std::make_shared<CloudAnalyticsService>(), std::make_shared<ProductAnalyticsService>()}));
}

void DefaultInstaller::InstallTitleManagerBinding() {
  Services::Bind<ITitleService>(std::make_shared<CloudTitleService>());
}

void DefaultInstaller::InstallShopManagerBinding() {
  // Without a platform store no purchase service is bound here, so code that looks for one must
  // cope with finding none.
  if (Services::Find<Platform::Store>()) Services::Bind<IIapService>(std::make_shared<StoreIapService>());
}

void DefaultInstaller::InstallRemoteLocalizationBinding() {
  Services::Bind<ILocalizationService>(std::make_shared<CloudLocalizationService>());
}

}  // namespace KolbrinSdk
