#pragma once

#include <functional>

namespace KolbrinSdk {

// Brings the title data up to date from a back end.
class ITitleService {
 public:
  virtual ~ITitleService() = default;

  virtual void InitializeTitle(std::function<void(bool)> callback) = 0;
};

}  // namespace KolbrinSdk
