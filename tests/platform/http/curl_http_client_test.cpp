/*
 * Checks how CurlHttpClient sorts the outcomes of a request into kinds of result, against web
 * servers that the tests start themselves. Each test adjusts Settings or Connection and then calls
 * Get, which builds a new client from them and waits for its one answer.
 */
#include "platform/http/curl_http_client.h"

#include "platform/network.h"
#include "tests/support/engine_test.h"
#include "tests/support/web_server.h"

namespace Platform {
namespace {

using Tools::WebServer;

class HttpClientTest : public Engine::EngineTest {
 protected:
  HttpResponse Get(const std::string& url) {
    CurlHttpClient client(Connection, Settings);
    HttpRequest request;
    request.Url = url;
    std::optional<HttpResponse> answer;
    client.Send(request, [&](const HttpResponse& response) { answer = response; });
    // The callback must not run inside Send; the answer comes while the network is awaited.
    EXPECT_FALSE(answer);
    EXPECT_TRUE(Tools::AwaitNetwork([&] { return answer.has_value(); }));
    return answer.value();
  }

  std::shared_ptr<Network> Connection = std::make_shared<Network>();
  HttpSettings Settings;
};

TEST_F(HttpClientTest, TellsTheKindsOfResultApart) {
  WebServer server;
  server.Serve("/small", "hello");
  // One byte more than the limit set below.
  server.Serve("/large", std::string(101, 'x'));
  server.Serve("/slow", "late", 200, 400);
  const std::string base = "http://" + server.Host();
  Settings.MaxResponseBytes = 100;

  const HttpResponse page = Get(base + "/small");
  EXPECT_EQ(page.Result, HttpResult::Success);
  EXPECT_EQ(page.Text, "hello");
  EXPECT_EQ(Get(base + "/missing").Result, HttpResult::ProtocolError);
  EXPECT_EQ(Get(base + "/large").Result, HttpResult::DataProcessingError);
  // The file exists on the machine, yet a scheme other than the web's gives no content.
  EXPECT_EQ(Get("file:///etc/passwd").Result, HttpResult::ConnectionError);

  // Shorter than the delay with which the server answers this page.
  Settings.TimeoutMilliseconds = 50;
  EXPECT_EQ(Get(base + "/slow").Result, HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, SendsNothingWhileTheNetworkIsOff) {
  WebServer server;
  Connection->SetReachable(false);
  EXPECT_EQ(Get("http://" + server.Host()).Result, HttpResult::ConnectionError);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, TlsNeedsATrustedCertificateForTheRightHost) {
  WebServer server(WebServer::Security::Tls);
  server.Serve("/", "secret");
  EXPECT_EQ(Get("https://" + server.Host()).Result, HttpResult::ConnectionError);
  // The server's own certificate serves as the authority, so the same request now succeeds.
  Settings.AuthoritiesFile = server.CertificateFile();
  EXPECT_EQ(Get("https://" + server.Host()).Text, "secret");

  WebServer impostor(WebServer::Security::Tls, "elsewhere.test");
  // This certificate is trusted as well, so the name it was issued for is all that can make the
  // connection fail. It fails before any request is sent.
  Settings.AuthoritiesFile = impostor.CertificateFile();
  EXPECT_EQ(Get("https://" + impostor.Host()).Result, HttpResult::ConnectionError);
  EXPECT_TRUE(impostor.Requests().empty());
}

}  // namespace
}  // namespace Platform
