#pragma once

#include <string_view>

namespace KolbrinSdk {

// The base of the SDK's settings assets.
class BaseConfiguration {
 protected:
  // Told when a service's switch changes. Build symbols are an editor's business: the game ignores it.
  void SetDefineSymbol(std::string_view /*symbol*/, bool /*enable*/) {}
};

}  // namespace KolbrinSdk
