#include "game/backend/zund_cloud_title_service.h"
#include "game/backend/zund_remote_localization_service.h"
#include "game/services/analytics/zund_cloud_analytics_service.h"
#include "game/services/analytics/zund_product_analytics_service.h"
#include "sdk/core/setup/default_installer.h"

namespace Zund {

// Binds the game's own analytics services, and takes tables and texts from its content server.
class ZundInstaller final : public DefaultInstaller {
 public:
  static void Describe(Fields<ZundInstaller>& fields) {
    fields.Base<DefaultInstaller>().Optional("UseCDN", &ZundInstaller::UseCDN);
  }

 private:
  void InstallBindings() override {
    // The shipped game must not be pointed at the cloud's file store by a slip in a scene.
    UseCDN = true;
    DefaultInstaller::InstallBindings();
  }

  void InstallAnalyticsManagerBinding() override {
    Services::Bind<AnalyticsServiceList>(std::make_shared<AnalyticsServiceList>(AnalyticsServiceList{
        std::make_shared<ZundCloudAnalyticsService>(), std::make_shared<ZundProductAnalyticsService>()}));
  }

  void InstallTitleManagerBinding() override {
    if (!UseCDN) return DefaultInstaller::InstallTitleManagerBinding();
    Services::Bind<ITitleService>(std::make_shared<ZundCloudTitleService>());
  }

  void InstallRemoteLocalizationBinding() override {
    if (!UseCDN) return DefaultInstaller::InstallRemoteLocalizationBinding();
    Services::Bind<ILocalizationService>(std::make_shared<ZundRemoteLocalizationService>());
  }

  bool UseCDN = true;
};

REGISTER_TYPE(ZundInstaller);

}  // namespace Zund
