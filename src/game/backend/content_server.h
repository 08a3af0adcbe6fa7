#pragma once

#include "game/game.h"
#include "platform/http/http_client.h"

namespace Zund {

// The server that holds newer title data and texts: content/config/content_server.json.
struct ContentServer {
  static void Describe(Fields<ContentServer>& fields);
  // One that is not set, after an error, when the file is wrong.
  static ContentServer FromSettings();

  // A host name, optionally with a port and a path. Empty when the game has no content server.
  const std::string& GetServerIp() const { return Host; }
  void Download(const std::string& fileName, Platform::HttpClient::Completion completion) const;

  std::string Host;
  // For a server that has no TLS. Anyone on the way can then change prices and rewards.
  bool UsePlainHttp = false;
};

}  // namespace Zund
