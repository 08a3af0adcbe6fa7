/*
 * Combines many multipliers into one cached number from which each can be taken out again. A
 * grouped multiplier adds its distance from NEUTRAL to the value of its group, while ungrouped
 * ones go into a single running value; Recompute merges that value with the groups after a change.
 * MultiplierTablesByName keeps one such table per name, created by the first Apply.
 */
#include "sdk/idle/modifiers/multiplier_table.h"

#include <cmath>

#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

namespace {

// A multiplication by 0, infinity or NaN cannot be divided out again, so such values are kept out
// of the ungrouped product.
bool IsReversible(double multiplier) { return multiplier != 0 && std::isfinite(multiplier); }

}  // namespace

template <class Number, Combine How>
std::optional<Number> BasicMultiplierTable<Number, How>::Find(std::string_view key) const {
  if (key == "nonGrouped") return _nonGrouped;
  if (key == "result") return _result;
  const Number* group = _groups.Find(key);
  return group ? std::optional(*group) : std::nullopt;
}

template <class Number, Combine How>
void BasicMultiplierTable<Number, How>::Apply(Number multiplier, const std::string& group) {
  if (!group.empty()) {
    Number* value = _groups.Find(group);
    // With a NEUTRAL of 1, a group at 1.5 that receives a 2 becomes 1.5 + (2 - 1) = 2.5.
    _groups[group] = value ? *value + (multiplier - NEUTRAL) : multiplier;
  } else if (How == Combine::Sum) {
    _nonGrouped += multiplier;
  } else if (IsReversible(multiplier)) {
    _nonGrouped *= multiplier;
  } else {
    LogHelper::LogWarning(fmt::format("Unable to apply a multiplier of {} without a group", multiplier));
  }
  Recompute();
}

template <class Number, Combine How>
bool BasicMultiplierTable<Number, How>::Undo(Number multiplier, const std::string& group) {
  if (!group.empty()) {
    Number* value = _groups.Find(group);
    if (!value) return false;
    *value -= multiplier - NEUTRAL;
    if (std::abs(*value) < std::numeric_limits<float>::denorm_min()) _groups.erase(group);
  } else if (How == Combine::Sum) {
    _nonGrouped -= multiplier;
  } else if (IsReversible(multiplier)) {
    // Apply skipped the same values, so skipping them here keeps the two in balance.
    _nonGrouped /= multiplier;
  }
  Recompute();
  return true;
}

template <class Number, Combine How>
void BasicMultiplierTable<Number, How>::Recompute() {
  // An ungrouped value of 2 with groups at 1.5 and 3 gives 9 as a product and 6.5 as a sum.
  _result = _nonGrouped;
  for (const auto& [group, value] : _groups)
    _result = How == Combine::Sum ? _result + value : _result * value;
}

// The template's members are defined in this source file, so a further combination needs its own
// line here to link.
template class BasicMultiplierTable<double, Combine::Product>;
template class BasicMultiplierTable<float, Combine::Product>;
template class BasicMultiplierTable<float, Combine::Sum>;

double MultiplierTablesByName::Result(const std::string& name) const {
  const MultiplierTable* table = Find(name);
  // A name that was never modified gives 1, which leaves a product unchanged.
  return table ? table->Result() : 1;
}

const MultiplierTable* MultiplierTablesByName::Find(const std::string& name) const {
  const auto found = _tables.find(name);
  return found == _tables.end() ? nullptr : &found->second;
}

void MultiplierTablesByName::Apply(const std::string& name, double multiplier, const std::string& group) {
  if (!name.empty()) _tables[name].Apply(multiplier, group);
}

void MultiplierTablesByName::Undo(const std::string& name, double multiplier, const std::string& group) {
  // Looked up with find, since operator[] would create a table for an unknown name.
  const auto found = _tables.find(name);
  if (found != _tables.end()) found->second.Undo(multiplier, group);
}

}  // namespace KolbrinSdk
