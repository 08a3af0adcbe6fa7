#include "platform/cloud/embedded_cloud.h"
#include "sdk/backend/backend_configuration.h"
#include "sdk/backend/cloud/authentication_manager.h"
#include "sdk/backend/cloud/authentication_service.h"
#include "sdk/backend/cloud/backend_manager.h"
#include "sdk/core/setup/social_manager.h"
#include "tests/support/backend_test.h"
#include "tests/support/web_server.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;

class SignInTest : public BackendTest {
 protected:
  SignInTest() { CreateBackend(); }

  // How long the sign-in step takes.
  double SignIn() {
    const double start = Time::Real();
    Load<AuthenticationManager>();
    return Time::Real() - start;
  }

  bool Await(const std::function<void(IAuthenticationService::Completion)>& request) {
    std::optional<bool> result;
    request([&](bool success) { result = success; });
    RunUntil([&] { return result.has_value(); });
    return result.value();
  }
};

TEST_F(SignInTest, EveryWayOfSigningInFindsTheSamePlayer) {
  EXPECT_LT(SignIn(), 1);
  const std::string anonymous = Player().GetPlayerId();
  EXPECT_NE(anonymous, "");

  Network->Disturb(Request::AnonymousSignIn, {Fault::Failure});
  Player().SetPlayerId("");
  Load<SocialManager>();
  SignIn();
  EXPECT_EQ(Player().GetPlayerId(), anonymous);

  Player().SetPlayerId("");
  CloudAuthenticationService service;
  Await([&](auto done) { service.RegisterWithGameCenter(done); });
  EXPECT_EQ(Player().GetPlayerId(), anonymous);
}

TEST_F(SignInTest, TheFallbackSharesTheFirstAttemptsTime) {
  Load<SocialManager>();
  Network->Disturb(Request::CredentialSignIn, {Fault::Failure, 2});
  Network->Disturb(Request::AnonymousSignIn, {Fault::None, 5});
  EXPECT_NEAR(SignIn(), 6, 0.2);
  RunFor(3);
  EXPECT_EQ(Player().GetPlayerId(), "");

  Network->Disturb(Request::AnonymousSignIn, {Fault::None, 3});
  EXPECT_NEAR(SignIn(), 5, 0.2);
  EXPECT_NE(Player().GetPlayerId(), "");
}

TEST_F(SignInTest, ACredentialIsLinkedAndUnlinkedOnce) {
  SignIn();
  CloudAuthenticationService service;
  const auto link = [&](auto done) { service.LinkWithCredential({"mail", "wren"}, done); };
  const auto unlink = [&](auto done) { service.Unlink("mail", done); };
  EXPECT_TRUE(Await(link));
  EXPECT_FALSE(Await(link));
  EXPECT_TRUE(Await(unlink));
  EXPECT_FALSE(Await(unlink));
}

TEST_F(SignInTest, ABackEndThatNeverAnswersCannotStopLoading) {
  for (int request = 0; request <= static_cast<int>(Request::Http); ++request) {
    Network->Disturb(static_cast<Request>(request), {Fault::Silence});
  }
  LoadBackend();
  ExpectError("components are unusable");
  EXPECT_TRUE(BackendManager::Instance->IsOffline);
}

class BackendCallTest : public SignInTest {
 protected:
  CloudCodeSuccess Success() {
    return [this](const Value::Object& result) { Answers.push_back(Value(result).ToJson()); };
  }
  Action Failure() {
    return [this] { Answers.push_back("failed"); };
  }

  std::vector<std::string> Answers;
};

TEST_F(BackendCallTest, ACloudFunctionAnswersExactlyOnce) {
  auto& cloud = static_cast<EmbeddedCloud&>(Services::Get<CloudBackend>());
  cloud.DefineFunction("echo", [](const std::string& argument) { return argument; });
  cloud.DefineFunction("number", [](const std::string&) { return "42"; });
  const auto call = [&](const std::string& name, Trouble trouble = {}) {
    Network->Disturb(Request::FunctionCall, trouble);
    BackendManager::Instance->ExecuteCloudCode(name, Value::Object{{"a", 1}}, Success(), Failure());
    RunFor(10);
  };
  call("echo");
  call("number");
  call("unknown");
  call("echo", {Fault::Cancellation});
  call("echo", {Fault::None, 8});
  BackendManager::Instance->ExecuteCloudCode("echo", TextMap<std::string>(), Success(), Failure());
  EXPECT_THAT(Answers, testing::ElementsAre(R"({"a":1})", R"({"value":"42"})", "failed", "failed", "failed",
                                            "failed"));
}

TEST_F(BackendCallTest, AWebRequestNeedsThePinnedKeyAndStatus201) {
  Tools::WebServer server(Tools::WebServer::Security::Tls);
  server.Serve("/created", R"({"statusCode": 201, "data": {"id": 5}})");
  server.Serve("/ok", R"({"statusCode": 200, "errorMessage": "not new"})");
  server.Serve("/junk", "<html>");
  auto& settings = Settings->BackendConfiguration->WebRequestBackendConfiguration;
  settings = {"Zund", "https://" + server.Host(), server.PublicKey()};
  const auto post = [&](const std::string& method) {
    Answers.clear();
    BackendManager::Instance->ExecuteWebRequest(method, TextMap<std::string>{{"k", "v"}}, Success(),
                                                Failure());
    Tools::AwaitNetwork([&] { return !Answers.empty(); });
    return Answers.at(0);
  };

  EXPECT_EQ(post("created"), R"({"id":5})");
  EXPECT_EQ(server.Requests().at(0).Body, R"({"k":"v"})");
  EXPECT_EQ(server.Requests().at(0).Headers.at("app_name"), "Zund");
  EXPECT_EQ(post("ok"), "failed");
  ExpectError("WebRequestError::statusCode: 200, message: not new");
  EXPECT_EQ(post("junk"), "failed");

  EXPECT_EQ(settings->PublicKey.size(), 540u);
  settings->PublicKey[100] ^= 1;
  EXPECT_EQ(post("created"), "failed");
  EXPECT_EQ(server.Requests().size(), 3u);
  ExpectError("WebRequestError::");
}

}  // namespace
}  // namespace KolbrinSdk
