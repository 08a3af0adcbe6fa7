#pragma once

#include "sdk/core/prerequisites/comparison_helper.h"
#include "sdk/core/prerequisites/prerequisite.h"

namespace KolbrinSdk {

// Compares a UTC date, on the left, with the server clock: "lt" passes once the date has gone by. It fails
// when the date does not parse.
class TimePrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<TimePrereq>& fields);

  bool Check() override;
  // Nothing when the date does not parse.
  std::optional<DateTime> GetDateTime() const { return DateTime::Parse(Date); }
  // A date that does not parse counts as the start of the year 1.
  int64_t UnixTime() const;

  std::string Date;
  std::string Comparison = ComparisonConstants::EQ;
};

}  // namespace KolbrinSdk
