#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Balance events carry the key and the signed change, not the new balance.
struct PlayerEvents {
  static inline Event<std::string, int> OnCurrencyBalanceChanged;
  static inline Event<> OnPlayerInitialized;
  static inline Event<std::string, int> OnVirtualGoodBalanceChanged;

  static void CurrencyBalanceChanged(const std::string& key, int delta) {
    OnCurrencyBalanceChanged.Raise(key, delta);
  }
  static void PlayerInitialized() { OnPlayerInitialized.Raise(); }
  static void VirtualGoodBalanceChanged(const std::string& key, int delta) {
    OnVirtualGoodBalanceChanged.Raise(key, delta);
  }
};

}  // namespace KolbrinSdk
