#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

class ILocalizationService;

// Loads the built-in texts, and fails when they are missing.
class LocalizationLoader final : public ILoadable {
 public:
  void StartLoading() override;
};

// Replaces them with a download, when a usable one arrives in time.
class RemoteLocalizationLoader final : public LoadableSingleton<RemoteLocalizationLoader> {
 public:
  void StartLoading() override;

  // The installer's, unless one is given before loading.
  std::shared_ptr<ILocalizationService> Service;
};

}  // namespace KolbrinSdk
