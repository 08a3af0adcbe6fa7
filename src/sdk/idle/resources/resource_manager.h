#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// The balances of the idle resources, which live in the idle user.
class ResourceManager : public LoadableSingleton<ResourceManager> {
 public:
  static constexpr char POINTS[] = "points";

  // The resource and the change, not the new balance.
  static inline Event<std::string, double> OnResourceBalanceChanged;

  void StartLoading() override;

  // Reading. A resource that the player lacks has a balance of 0.
  double GetResourceAmount(std::string_view resourceName) const;
  bool HasEnough(std::string_view resourceName, double amount) const;
  bool IsValidResource(std::string_view resourceName) const;

  // Changing. Nothing keeps a balance from going below 0.
  void ModifyResource(const std::string& resourceName, double amount, bool triggerEvent);
  void SoftResetResources();
};

}  // namespace KolbrinSdk
