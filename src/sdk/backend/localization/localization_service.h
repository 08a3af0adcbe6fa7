#pragma once

#include <functional>
#include <string>

namespace KolbrinSdk {

// Downloads a newer localization table.
class ILocalizationService {
 public:
  using OverrideCallback = std::function<void(const std::string& csv)>;
  using LoadedCallback = std::function<void(bool)>;

  virtual ~ILocalizationService() = default;

  // `overideCallback` gets the table if one arrives in time; then `loadedCallback` always gets true, once.
  virtual void GetLocalization(OverrideCallback overideCallback, LoadedCallback loadedCallback) = 0;
};

}  // namespace KolbrinSdk
