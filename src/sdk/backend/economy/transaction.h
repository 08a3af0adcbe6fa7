#pragma once

#include <variant>

#include "sdk/backend/player/player_model.h"

namespace KolbrinSdk {

// What a grant produced.
struct TransactionResultModel {
  // A counter or flag that was set, or the result of one part of a composite grant.
  using Custom = std::variant<Value, std::shared_ptr<TransactionResultModel>>;

  // Adds everything of `other` but its error. Stackable items of one name become one.
  void Union(const TransactionResultModel& other);
  std::string ToText() const;

  // Empty when the grant went through.
  std::string Error{};
  TextMap<int> Currencies{};
  PlayerItems Items{};
  TextMap<double> Resources{};
  TextMap<Custom> CustomResult{};
};

// A grant to the current game mode's record. Tables name the kind in "$type". It can be applied any number
// of times; `origin` names the place of the grant for analytics.
class ITransaction : public Record {
 public:
  virtual TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) = 0;
  virtual void SendTransactionEvent(const TransactionResultModel& /*result*/, const std::string& /*origin*/) {
  }
};

using TransactionList = std::vector<std::shared_ptr<ITransaction>>;

}  // namespace KolbrinSdk
