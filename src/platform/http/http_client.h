#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

struct HttpRequest {
  std::string Url;
  std::optional<std::string> PostBody;  // A request without one is a GET.
  std::vector<std::pair<std::string, std::string>> Headers;

  // When set, the server must speak TLS and this must accept its certificate (X.509, DER) before anything is
  // sent. It stands in for the check against the system's authorities; the host name is still verified.
  std::function<bool(std::string_view certificate)> CheckCertificate;
};

enum class HttpResult { Success, ConnectionError, ProtocolError, DataProcessingError };

std::string_view NameOf(HttpResult result);

struct HttpResponse {
  HttpResult Result = HttpResult::ConnectionError;
  std::string Text;
  std::string Error;
};

// Sends web requests without blocking. Every request is answered once, on a later frame.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  virtual void Send(HttpRequest request, Completion completion) = 0;
};

// The public key of an X.509 certificate (DER) as upper-case hexadecimal digits; empty when unreadable.
std::string PublicKeyOfCertificate(std::string_view certificate);

}  // namespace Platform
