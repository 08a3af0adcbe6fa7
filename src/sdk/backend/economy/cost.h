#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct TransactionEventModel;

// A price, paid from the current game mode's record. Tables name the kind in "$type". `origin` names the
// place of payment for analytics.
class ICost : public Record {
 public:
  // What a price asks of one balance.
  struct Demand {
    std::string Kind;
    std::string Key;
    double Amount = 0;
    double Owned = 0;
  };

  // True only for a store purchase.
  virtual bool IsIAP() const { return false; }
  virtual bool HasEnough() const = 0;
  // Pays without testing: ask HasEnough first.
  virtual void DeductCost(const std::string& origin, bool sendEvent) = 0;
  // Gives back what the last DeductCost took.
  virtual void RevertDeductCost() = 0;

  // Appends this price's sinks to an analytics record.
  virtual void PopulateTransactionEvent(TransactionEventModel& transactionEvent) const = 0;
  // Sends this price alone, as a transaction of the type GetCostType() + "Cost".
  virtual void TrackCostEvent(const std::string& origin) const;

  // For display: an amount, a store's price text, or a list of these.
  virtual Value GetCost() const = 0;
  virtual std::string GetCostType() const = 0;
  virtual std::string ToText() const { return GetCostType(); }

  // Lets a composite price see when several of its parts draw on the same balance.
  virtual std::vector<Demand> Demands() const { return {}; }
};

}  // namespace KolbrinSdk
