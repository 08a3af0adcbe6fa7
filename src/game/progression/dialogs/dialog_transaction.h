#pragma once

#include "game/game.h"
#include "sdk/backend/economy/transaction.h"

namespace Zund {

// Grants nothing, but has the presentation of its result play a story dialog.
class DialogTransaction final : public ITransaction {
 public:
  // The segment's id stands under this key of the result's CustomResult.
  static constexpr const char* RESULT_KEY = "DialogSegmentId";

  static void Describe(Fields<DialogTransaction>& fields);

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;

  int SegmentId = 0;
};

}  // namespace Zund
