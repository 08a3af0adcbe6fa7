#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Finds settings assets by their type. Only an editor keeps such an index, so the game finds none.
class ScriptableObjectsHelper {
 public:
  template <class T>
  static std::vector<std::shared_ptr<T>> GetAllInstances() {
    return {};
  }
  template <class T>
  static std::shared_ptr<T> GetInstance() {
    const auto instances = GetAllInstances<T>();
    return instances.empty() ? nullptr : instances.front();
  }
};

}  // namespace KolbrinSdk
