/*
 * Parses the date anew at each check and sets its Unix time against the server's, so a changed
 * Date counts from the next check on.
 */
#include "sdk/core/prerequisites/time_prereq.h"

#include "sdk/core/helpers/time_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE_IN("KolbrinSdk", TimePrereq);

void TimePrereq::Describe(Fields<TimePrereq>& fields) {
  fields.Required("Date", &TimePrereq::Date)
      .Optional("Comparison", &TimePrereq::Comparison)
      .RefersTo("comparison");
}

bool TimePrereq::Check() {
  // The parse is tested first: a bad date would otherwise count as the year 1 and pass "lt".
  return GetDateTime() && ComparisonHelper::Compare(UnixTime(), TimeHelper::GetTimeInServer(), Comparison);
}

int64_t TimePrereq::UnixTime() const { return GetDateTime().value_or(DateTime{.Year = 1}).ToUnix(); }

}  // namespace KolbrinSdk
