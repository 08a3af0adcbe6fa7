#include "platform/cloud/embedded_online_services.h"

#include "engine/core.h"
#include "engine/scene/application.h"
#include "platform/cloud/cloud_database.h"
#include "platform/cloud/embedded_cloud.h"
#include "platform/cloud/embedded_crash_reporter.h"
#include "platform/cloud/embedded_games_service.h"
#include "platform/http/curl_http_client.h"

namespace Platform {

void BindEmbeddedOnlineServices(std::shared_ptr<Network> network) {
  using Engine::Services::Bind;
  const auto database = std::make_shared<CloudDatabase>(Engine::Application::Current().Options().DataFolder);
  Bind<Network>(network);
  Bind<CloudDatabase>(database);
  Bind<CloudBackend>(std::make_shared<EmbeddedCloud>(database, network));
  Bind<CrashReporter>(std::make_shared<EmbeddedCrashReporter>(database));
  Bind<GamesService>(std::make_shared<EmbeddedGamesService>(network));
  Bind<HttpClient>(std::make_shared<CurlHttpClient>(network));
}

}  // namespace Platform
