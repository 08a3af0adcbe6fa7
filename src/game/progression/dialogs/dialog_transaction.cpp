/*
 * Leaves a segment's id in the result's CustomResult and changes nothing else; ApplyTransaction
 * ignores both of its arguments.
 */
#include "game/progression/dialogs/dialog_transaction.h"

namespace Zund {

REGISTER_TYPE(DialogTransaction);

void DialogTransaction::Describe(Fields<DialogTransaction>& fields) {
  fields.Required("SegmentId", &DialogTransaction::SegmentId).RefersTo("dialog segment");
}

TransactionResultModel DialogTransaction::ApplyTransaction(const std::string&, bool) {
  TransactionResultModel result;
  result.CustomResult[RESULT_KEY] = Value(SegmentId);
  return result;
}

}  // namespace Zund
