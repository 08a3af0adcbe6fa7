/*
 * Gives purchase failures their names as text.
 */
#include "platform/store/store.h"

#include <array>

namespace Platform {

const char* NameOf(PurchaseFailure failure) {
  // In the order of the enum, whose values are the indices; at() throws for a value beyond them.
  static constexpr std::array NAMES{"PurchasingUnavailable", "ExistingPurchasePending",
                                    "ProductUnavailable",    "UserCancelled",
                                    "PaymentDeclined",       "DuplicateTransaction"};
  return NAMES.at(static_cast<size_t>(failure));
}

}  // namespace Platform
