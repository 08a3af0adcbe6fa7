#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A loadable as a box of a diagram. Its links only draw lines: no value travels along them.
struct DependencyNode {
  Value GetValue(std::string_view /*port*/) const { return {}; }

  std::vector<std::weak_ptr<DependencyNode>> Dependencies;
  std::vector<std::weak_ptr<DependencyNode>> Triggers;
  int xPos = 0;
};

// A diagram of a loader, for tools. The game neither makes nor reads one.
struct DependencyGraph {
  std::vector<std::shared_ptr<DependencyNode>> Nodes;
};

}  // namespace KolbrinSdk
