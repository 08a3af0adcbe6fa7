#pragma once

#include <functional>
#include <map>

namespace Platform {

// The kinds of request that the online services take.
enum class Request {
  ComponentCheck,
  GamesService,
  AnonymousSignIn,
  CredentialSignIn,
  Linking,
  DocumentRead,
  DocumentWrite,
  DocumentDelete,
  DocumentQuery,
  ConfigFetch,
  ConfigActivation,
  FileDownload,
  FunctionCall,
  Http,
  AdLoad,
  AdDisplay,
  StoreConnection,
  StorePayment,
  StoreConfirmation,
};

enum class Fault { None, Failure, Cancellation, Silence };

struct Trouble {
  Fault Kind = Fault::None;
  float DelaySeconds = 0;  // Real time before the answer.
};

// The device's connection, as every online service sees it. It is sound unless a test says otherwise.
class Network {
 public:
  // While the network is unreachable, every request that leaves the device fails.
  void SetReachable(bool reachable) { _isReachable = reachable; }
  bool IsReachable() const { return _isReachable; }

  // Makes one kind of request slow, failing, cancelled or never answered from now on.
  void Disturb(Request request, Trouble trouble) { _troubles[request] = trouble; }

  Trouble TroubleOf(Request request) const;

 private:
  bool _isReachable = true;
  std::map<Request, Trouble> _troubles;
};

// Runs a service's answer after that much real time, and never before the next frame.
void PostAfter(std::function<void()> answer, float delaySeconds = 0);

}  // namespace Platform
