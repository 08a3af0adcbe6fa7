#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

enum class Combine { Product, Sum };

// Where the modifiers of one quantity meet. It has an entry "nonGrouped", one per group and "result", which
// combines the others and is all that readers need.
//
// In a product table "nonGrouped" is the product of its multipliers and a group is 1 plus the sum of its
// members' bonuses. In a sum table everything adds up from 0.
template <class Number, Combine How>
class BasicMultiplierTable {
 public:
  static constexpr Number NEUTRAL = How == Combine::Product ? 1 : 0;

  Number Result() const { return _result; }
  // The entry under that key, if there is one.
  std::optional<Number> Find(std::string_view key) const;

  // An empty group means "nonGrouped". A product table refuses a multiplier there that it could not divide
  // out again, such as 0.
  void Apply(Number multiplier, const std::string& group);
  // False when the table has no such group.
  bool Undo(Number multiplier, const std::string& group);

 private:
  void Recompute();

  Number _nonGrouped = NEUTRAL;
  Number _result = NEUTRAL;
  TextMap<Number> _groups;
};

using MultiplierTable = BasicMultiplierTable<double, Combine::Product>;
using SingleMultiplierTable = BasicMultiplierTable<float, Combine::Product>;
using SumTable = BasicMultiplierTable<float, Combine::Sum>;

// A table per generator or runner, made when the first modifier reaches it.
class MultiplierTablesByName {
 public:
  // 1 for a name without a table.
  double Result(const std::string& name) const;
  const MultiplierTable* Find(const std::string& name) const;

  void Apply(const std::string& name, double multiplier, const std::string& group);
  void Undo(const std::string& name, double multiplier, const std::string& group);

 private:
  std::unordered_map<std::string, MultiplierTable> _tables;
};

}  // namespace KolbrinSdk
