#pragma once

#include "sdk/core/formatters/formatter.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

// Keeps the label of its node showing the balance of a currency, once the player has loaded.
class CurrencyLabel : public Component {
 public:
  static void Describe(Fields<CurrencyLabel>& fields);

  std::string CurrencyKey;
  std::string NumberFormatterName = DEFAULT_FORMATTER;

 private:
  void OnEnable() override;
  void Initialize();
  void BalanceChanged(const std::string& key);

  Subscription _balanceChanges;
};

}  // namespace KolbrinSdk
