/*
 * Answers GET and POST requests from a map of pages, over plain HTTP or TLS, and records what it
 * received. The constructor chooses the kind of server, binds a port, starts the listening thread
 * and returns once the server runs. Answers are given on the server's threads while the test calls
 * Serve and Requests, so Pages and Requests are touched only under Mutex. AwaitNetwork keeps the
 * application stepping while replies travel.
 */
#include "tests/support/web_server.h"

#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <fmt/ranges.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <mutex>
#include <thread>

#include "engine/scene/application.h"
#include "tools/driver/sandbox.h"

namespace Tools {
namespace {

using namespace std::chrono;
using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using Certificate = std::unique_ptr<X509, void (*)(X509*)>;

Certificate SelfSigned(EVP_PKEY* key, const std::string& host) {
  Certificate certificate(X509_new(), X509_free);
  // Valid from an hour before now until an hour after it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Engine::SECONDS_PER_HOUR);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Engine::SECONDS_PER_HOUR);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key);
  // Signing comes last, because the signature covers the fields set above.
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

}  // namespace

struct WebServer::State {
  struct Page {
    std::string Body;
    int Status = 404;
    int DelayMilliseconds = 0;
  };

  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(Mutex);
    Requests.push_back(
        {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
    // A path that was never served gets a default Page here, whose Status is 404. The copy stays
    // valid once the lock is gone.
    const Page page = Pages[request.path];
    // Released before the delay, so that a slow page holds up neither other answers nor the test's
    // own calls.
    lock.unlock();
    std::this_thread::sleep_for(milliseconds(page.DelayMilliseconds));
    response.status = page.Status;
    response.set_content(page.Body, "text/plain");
  }

  // Replaces the plain server, so it must run before the constructor takes its reference to Server
  // and adds the handlers.
  void UseTls(const std::string& host) {
    SigningKey.reset(EVP_RSA_gen(2048));
    const Certificate certificate = SelfSigned(SigningKey.get(), host);
    BIO* file = BIO_new_file((Folder.Path() / "server.pem").c_str(), "w");
    PEM_write_bio_X509(file, certificate.get());
    BIO_free(file);
    Server = std::make_unique<httplib::SSLServer>(certificate.get(), SigningKey.get());
  }

  TemporaryFolder Folder;
  Key SigningKey{nullptr, EVP_PKEY_free};
  std::unique_ptr<httplib::Server> Server = std::make_unique<httplib::Server>();
  int Port = 0;
  std::thread Thread;
  std::mutex Mutex;
  std::map<std::string, Page> Pages;
  std::vector<Received> Requests;
};

WebServer::WebServer(Security security, const std::string& certifiedHost)
    : _state(std::make_unique<State>()) {
  if (security == Security::Tls) _state->UseTls(certifiedHost);
  httplib::Server& server = *_state->Server;
  const auto answer = std::bind_front(&State::Answer, _state.get());
  // One request per connection, so no idle connection is kept open.
  server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
  // The system picks a free port, so several servers can run side by side.
  _state->Port = server.bind_to_any_port("127.0.0.1");
  _state->Thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // Stopping makes listen_after_bind return, which lets the thread be joined. Both must happen
  // before State is freed, since the answers use it.
  _state->Server->stop();
  _state->Thread.join();
}

void WebServer::Serve(const std::string& path, std::string body, int status, int delayMilliseconds) {
  const std::lock_guard lock(_state->Mutex);
  _state->Pages[path] = {std::move(body), status, delayMilliseconds};
}

std::vector<WebServer::Received> WebServer::Requests() const {
  const std::lock_guard lock(_state->Mutex);
  return _state->Requests;
}

std::string WebServer::Host() const { return fmt::format("localhost:{}", _state->Port); }

std::filesystem::path WebServer::CertificateFile() const { return _state->Folder.Path() / "server.pem"; }

// Needs a server with TLS, as a plain one has no SigningKey. Given a null pointer, i2d_PublicKey
// allocates the buffer itself, hence the OPENSSL_free. Each byte gives two digits, so 10 becomes
// "0A".
std::string WebServer::PublicKey() const {
  unsigned char* bytes = nullptr;
  const int size = i2d_PublicKey(_state->SigningKey.get(), &bytes);
  const std::string digits = fmt::format("{:02X}", fmt::join(bytes, bytes + size, ""));
  OPENSSL_free(bytes);
  return digits;
}

bool AwaitNetwork(const std::function<bool()>& condition) {
  const auto deadline = steady_clock::now() + seconds(20);
  while (!condition() && steady_clock::now() < deadline) {
    Engine::Application::Current().Step(0);
    std::this_thread::sleep_for(milliseconds(1));
  }
  // Asked once more, so a condition met in the last step before the deadline still counts.
  return condition();
}

}  // namespace Tools
