#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Keeps the keys of the pieces of interface that tutorials have not yet unlocked.
class UITotorialLoader final : public LoadableSingleton<UITotorialLoader> {
 public:
  static inline Event<std::string, bool> OnUIEnabled;

  void StartLoading() override;
  void UIEnabled(const std::string& key, bool value);

  std::vector<std::string> UIDisabledKeys;
};

}  // namespace KolbrinSdk
