#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tools {

// A real web server on loopback, on a thread of its own. A path that is not served answers 404.
class WebServer {
 public:
  enum class Security { Plain, Tls };

  struct Received {
    std::string Method;
    std::string Path;
    std::string Body;
    std::map<std::string, std::string> Headers;
  };

  // With TLS it shows a new self-signed certificate for `certifiedHost`.
  explicit WebServer(Security security = Security::Plain, const std::string& certifiedHost = "localhost");
  ~WebServer();

  void Serve(const std::string& path, std::string body, int status = 200, int delayMilliseconds = 0);
  std::vector<Received> Requests() const;

  // "localhost:port"
  std::string Host() const;
  // The certificate as a PEM file, for a client that is to trust it.
  std::filesystem::path CertificateFile() const;
  // Its key in hexadecimal digits, for a client that pins it.
  std::string PublicKey() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

// Steps the application without letting simulated time pass, so that no time-out of the game can overtake a
// real request. False when the condition still fails after some real seconds.
bool AwaitNetwork(const std::function<bool()>& condition);

}  // namespace Tools
