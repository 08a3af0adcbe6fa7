/*
 * Creates the embedded services and binds each to the interface under which the rest of the
 * program finds it. One database and one network object are handed round, so the services that
 * take them see the same stored data and the same state of the connection.
 */
#include "platform/cloud/embedded_online_services.h"

#include "engine/core.h"
#include "engine/scene/application.h"
#include "platform/ads/embedded_ad_mediation.h"
#include "platform/analytics/embedded_analytics.h"
#include "platform/cloud/cloud_database.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/cloud/embedded_crash_reporter.h"
#include "platform/cloud/embedded_games_service.h"
#include "platform/http/curl_http_client.h"
#include "platform/notifications/embedded_notification_center.h"
#include "platform/store/embedded_store.h"

namespace Platform {

void BindEmbeddedOnlineServices(std::shared_ptr<Network> network) {
  using Engine::Services::Bind;
  // Reads the running application's options, so the application must exist before this function is
  // called.
  const auto database = std::make_shared<CloudDatabase>(Engine::Application::Current().Options().DataFolder);
  Bind<Network>(network);
  Bind<CloudDatabase>(database);
  Bind<CloudBackend>(std::make_shared<EmbeddedCloud>(database, network));
  Bind<CrashReporter>(std::make_shared<EmbeddedCrashReporter>(database));
  Bind<GamesService>(std::make_shared<EmbeddedGamesService>(network));
  Bind<HttpClient>(std::make_shared<CurlHttpClient>(network));
  Bind<NotificationCenter>(std::make_shared<EmbeddedNotificationCenter>(database));
  Bind<AdMediation>(std::make_shared<EmbeddedAdMediation>());
  Bind<Store>(std::make_shared<EmbeddedStore>(database));
  // Analytics does its own binding and is given the same database.
  BindEmbeddedAnalytics(database);
}

}  // namespace Platform
