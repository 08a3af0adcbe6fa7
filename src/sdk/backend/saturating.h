#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace KolbrinSdk {

// Amounts stop at the 32-bit limits, so that a grant can never turn a large balance negative. A fraction
// is cut off.
inline int Saturate(double amount) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int first, int second) { return Saturate(static_cast<double>(first) + second); }
inline int SaturatingNegate(int amount) { return Saturate(-static_cast<double>(amount)); }

}  // namespace KolbrinSdk
