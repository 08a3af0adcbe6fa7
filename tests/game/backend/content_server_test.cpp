/*
 * Runs the title and localization steps against a local web server and checks whether built-in or
 * served content ends up in use. The fixture boots and registers version 2 of the title data for
 * this app version, Use publishes the files and points the configuration at the server, and
 * Refresh runs both steps and joins their results in one string. Without a call to Use before
 * Refresh no server is set, which is the first test's case.
 */
#include "game/backend/zund_cloud_title_service.h"
#include "game/backend/zund_remote_localization_service.h"
#include "platform/cloud/cloud_database.h"
#include "platform/http/curl_http_client.h"
#include "sdk/backend/title/title_manager.h"
#include "tests/support/backend_test.h"
#include "tests/support/web_server.h"

namespace Zund {
namespace {

using namespace Platform;
using Tools::WebServer;

class ContentServerTest : public BackendTest {
 protected:
  ContentServerTest() {
    Boot();
    // Dots in the version become underscores, so version 1.2.3 has its row under
    // android_title_data_1_2_3.
    Services::Get<CloudDatabase>().Run("INSERT INTO remote_config VALUES (?, '2')",
                                       {"android_title_data_" + Text::Replace(Options.Version, ".", "_")});
  }

  void Use(WebServer& server, bool plainHttp = false) {
    server.Serve("/android_title_data_2.json", R"({"title_data_version": 2})");
    server.Serve("/Localization.csv", "texts");
    WriteContent("config/content_server.json",
                 fmt::format(R"({{"Host": "{}", "UsePlainHttp": {}}})", server.Host(), plainHttp));
  }

  // The table's version and the installed texts once both steps have ended.
  std::string Refresh() {
    // Only a success adds to the count, so both steps must report success even when they fall back
    // to built-in content; one failure would leave the count at 1 and fail the wait.
    int ended = 0;
    std::string texts = "built in";
    ZundCloudTitleService title;
    ZundRemoteLocalizationService localization;
    title.InitializeTitle([&](bool success) { ended += success; });
    localization.GetLocalization([&](const std::string& csv) { texts = csv; },
                                 [&](bool success) { ended += success; });
    EXPECT_TRUE(Tools::AwaitNetwork([&] { return ended == 2; }));
    return TitleManager::Instance->GetFromTitleData("title_data_version") + ", " + texts;
  }
};

TEST_F(ContentServerTest, WithNoServerSetNothingIsWaitedFor) {
  Network->Disturb(Request::Http, {Fault::Silence});
  EXPECT_EQ(Refresh(), "1, built in");
}

TEST_F(ContentServerTest, NewerContentComesOnlyFromATrustedServer) {
  WebServer server(WebServer::Security::Tls);
  Use(server);
  EXPECT_EQ(Refresh(), "1, built in");
  // The server and its files stay the same between the two refreshes. Only the authorities that
  // the client accepts change, so the certificate alone decides the result.
  Services::Bind<HttpClient>(
      std::make_shared<CurlHttpClient>(Network, HttpSettings{.AuthoritiesFile = server.CertificateFile()}));
  EXPECT_EQ(Refresh(), "2, texts");
}

TEST_F(ContentServerTest, PlainHttpIsASettingAndAnErrorPageIsNoContent) {
  WebServer server;
  Use(server, true);
  // The error page has a body, so only its status 500 can tell it from texts. The table still
  // reaches version 2, as one step's failure does not hold back the other.
  server.Serve("/Localization.csv", "Out of order", 500);
  EXPECT_EQ(Refresh(), "2, built in");
}

}  // namespace
}  // namespace Zund
