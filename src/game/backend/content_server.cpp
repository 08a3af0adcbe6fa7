/*
 * Reads the content server's settings and sends download requests to it. The same settings file is
 * also read by a registered content check.
 */
#include "game/backend/content_server.h"

#include "engine/assets/content_check.h"

namespace Zund {
namespace {

constexpr const char* SETTINGS_FILE = "config/content_server.json";

void CheckContentServer(Problems& problems) { problems.Read<ContentServer>(SETTINGS_FILE); }

}  // namespace

REGISTER_CONTENT_CHECK(CheckContentServer);

void ContentServer::Describe(Fields<ContentServer>& fields) {
  fields.Optional("Host", &ContentServer::Host).Optional("UsePlainHttp", &ContentServer::UsePlainHttp);
}

ContentServer ContentServer::FromSettings() {
  ContentServer server;
  // The assignment is reached only after a complete read, so a failed one leaves the defaults,
  // with an empty Host.
  Log::Catching([&] {
    server =
        FromValue<ContentServer>(Content::ReadJson(SETTINGS_FILE), Reader::Mode::Authored, SETTINGS_FILE);
  });
  return server;
}

void ContentServer::Download(const std::string& fileName, Platform::HttpClient::Completion completion) const {
  Platform::HttpRequest request;
  // Host goes in unchanged, so its port or path lands ahead of the file name.
  request.Url = fmt::format("{}://{}/{}", UsePlainHttp ? "http" : "https", Host, fileName);
  Services::Get<Platform::HttpClient>().Send(std::move(request), std::move(completion));
}

}  // namespace Zund
