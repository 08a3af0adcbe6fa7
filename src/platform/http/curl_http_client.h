#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/http_client.h"

namespace Platform {

class Network;

struct HttpSettings {
  long ConnectTimeoutMilliseconds = 10'000;
  long TimeoutMilliseconds = 30'000;
  size_t MaxResponseBytes = size_t{32} << 20;
  std::string AuthoritiesFile;  // Trusted certificates (PEM); the system's own when empty.
};

// The HTTP client on libcurl. It verifies certificates and host names and follows no redirects.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(std::shared_ptr<Network> network, HttpSettings settings = {});
  ~CurlHttpClient() override;

  void Send(HttpRequest request, Completion completion) override;

 private:
  class Transfers;

  std::shared_ptr<Network> _network;
  HttpSettings _settings;
  std::shared_ptr<Transfers> _transfers;
};

}  // namespace Platform
