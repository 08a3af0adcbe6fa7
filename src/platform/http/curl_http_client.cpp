/*
 * Sends requests through libcurl's multi interface without blocking. Send asks the network for
 * trouble, wraps the completion in any delay and hands a Transfer to Transfers, which polls once a
 * frame while something is running. A finished Transfer turns its outcome into a call that is
 * posted for later, then is removed. The per-request certificate check runs inside the TLS
 * handshake, through an OpenSSL callback that leads back to the Transfer.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <array>
#include <map>

#include "engine/core.h"
#include "platform/network.h"

namespace Platform {
namespace {

// Redirects are not followed, so a 301 is reported as a protocol error, while 299 still counts as
// success.
constexpr long FIRST_UNSUCCESSFUL_STATUS = 300;

// One request on its way: the handle, and everything that libcurl points at meanwhile.
class Transfer {
 public:
  Transfer(HttpRequest request, const HttpSettings& settings, HttpClient::Completion completion)
      : _request(std::move(request)),
        _completion(std::move(completion)),
        _maxBytes(settings.MaxResponseBytes) {
    Set(CURLOPT_URL, _request.Url.c_str());
    // With a certificate check, plain HTTP is refused, since it would have no certificate to show.
    Set(CURLOPT_PROTOCOLS_STR, _request.CheckCertificate ? "https" : "http,https");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, settings.ConnectTimeoutMilliseconds);
    Set(CURLOPT_TIMEOUT_MS, settings.TimeoutMilliseconds);
    Set(CURLOPT_ERRORBUFFER, _error.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!settings.AuthoritiesFile.empty()) Set(CURLOPT_CAINFO, settings.AuthoritiesFile.c_str());
    if (_request.PostBody) SetBody(*_request.PostBody);
    if (_request.CheckCertificate) InstallCertificateCheck();
    SetHeaders();
  }
  // libcurl holds the addresses of this object and its error buffer, so it must stay where it was
  // made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle goes first because it still refers to the header list.
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
  }

  CURL* Handle() const { return _handle; }

  // The call that tells the requester how it went.
  std::function<void()> Finish(CURLcode code) {
    HttpResponse response{HttpResult::Success, std::move(_received), {}};
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    // Receive causes this code by refusing data beyond the limit; what had arrived is discarded.
    if (code == CURLE_WRITE_ERROR) {
      response = {HttpResult::DataProcessingError, {}, fmt::format("The answer is over {} bytes", _maxBytes)};
    } else if (code != CURLE_OK) {
      response = {HttpResult::ConnectionError, {}, _error[0] ? _error.data() : curl_easy_strerror(code)};
    } else if (status >= FIRST_UNSUCCESSFUL_STATUS) {
      response.Result = HttpResult::ProtocolError;
      response.Error = fmt::format("HTTP status {}", status);
    }
    // The call owns the response and the completion, so it can run after the Transfer is gone.
    // Both are moved out, so Finish may be called only once.
    return [completion = std::move(_completion), response = std::move(response)] { completion(response); };
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }

  void SetBody(const std::string& body) {
    // The explicit size lets the body contain zero bytes. libcurl does not copy the body, which
    // therefore has to stay in _request until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Set(CURLOPT_POSTFIELDS, body.data());
  }

  void SetHeaders() {
    for (const auto& [name, value] : _request.Headers) {
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
  }

  // A shared connection or a resumed session would skip the check, or lend its verdict to another request.
  void InstallCertificateCheck() {
    Set(CURLOPT_FRESH_CONNECT, 1L);
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
    Set(CURLOPT_SSL_CTX_DATA, this);
    // The plus turns the lambda into a plain function pointer, which a C function with variable
    // arguments needs.
    Set(
        CURLOPT_SSL_CTX_FUNCTION, +[](CURL*, void* context, void* transfer) {
          SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(context), &Transfer::Verify, transfer);
          return CURLE_OK;
        });
  }

  static int Verify(X509_STORE_CTX* store, void* self) {
    unsigned char* bytes = nullptr;
    // Given a null pointer, i2d_X509 allocates the buffer itself, hence the OPENSSL_free below. A
    // failed encoding gives no positive size and is rejected without asking the request's check.
    const int size = i2d_X509(X509_STORE_CTX_get0_cert(store), &bytes);
    const bool accepted = size > 0 && static_cast<Transfer*>(self)->_request.CheckCertificate(
                                          {reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)});
    OPENSSL_free(bytes);
    if (!accepted) X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
    return accepted ? 1 : 0;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl abort the transfer. An answer of exactly
    // _maxBytes still passes.
    if (transfer._received.size() + count > transfer._maxBytes) return 0;
    transfer._received.append(bytes, count);
    return count;
  }

  HttpRequest _request;
  HttpClient::Completion _completion;
  size_t _maxBytes;
  CURL* _handle = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::string _received;
  std::array<char, CURL_ERROR_SIZE> _error{};
};

}  // namespace

// The requests in flight, polled once a frame for as long as there are any.
class CurlHttpClient::Transfers : public std::enable_shared_from_this<Transfers> {
 public:
  ~Transfers() {
    // Each handle must leave the multi handle before clearing the map destroys it.
    for (const auto& [handle, transfer] : _running) curl_multi_remove_handle(_multi, handle);
    _running.clear();
    curl_multi_cleanup(_multi);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    // Only the step from none to one starts polling; otherwise a poll is already due, and a second
    // chain would run beside it.
    if (_running.empty()) PollNextFrame();
    CURL* handle = transfer->Handle();
    curl_multi_add_handle(_multi, handle);
    _running[handle] = std::move(transfer);
  }

 private:
  void PollNextFrame() {
    // The weak pointer lets a poll that is still waiting do nothing once the client is gone.
    PostAfter([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->Poll();
    });
  }

  void Poll() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      CURL* handle = message->easy_handle;
      // The result is read before the handle is removed, as the message does not outlive that.
      // Posting the answer keeps a completion that sends again from changing _running inside this
      // loop.
      PostAfter(_running.at(handle)->Finish(message->data.result));
      curl_multi_remove_handle(_multi, handle);
      _running.erase(handle);
    }
    if (!_running.empty()) PollNextFrame();
  }

  CURLM* _multi = curl_multi_init();
  std::map<CURL*, std::unique_ptr<Transfer>> _running;
};

CurlHttpClient::CurlHttpClient(std::shared_ptr<Network> network, HttpSettings settings)
    : _network(std::move(network)), _settings(std::move(settings)) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(HttpRequest request, Completion completion) {
  const Trouble trouble = _network->TroubleOf(Request::Http);
  // Silence means that the completion is never called.
  if (trouble.Kind == Fault::Silence) return;
  // The delay holds back the answer, not the request: with 2 seconds, the transfer starts at once
  // and its completion runs 2 seconds after it ends.
  Completion answer = [delay = trouble.DelaySeconds,
                       completion = std::move(completion)](const HttpResponse& response) {
    PostAfter([completion, response] { completion(response); }, delay);
  };
  if (trouble.Kind != Fault::None) {
    answer({HttpResult::ConnectionError, {}, "The network cannot be reached"});
    return;
  }
  // Made on first use: a game that contacts nothing never starts libcurl.
  if (!_transfers) _transfers = std::make_shared<Transfers>();
  _transfers->Add(std::make_unique<Transfer>(std::move(request), _settings, std::move(answer)));
}

}  // namespace Platform
