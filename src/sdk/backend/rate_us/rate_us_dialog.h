#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class RateUsManager;

// Asks for a rating: now, later or never.
class RateUsDialog : public Component {
 public:
  static void Describe(Fields<RateUsDialog>& fields);

  virtual void InitializeRateUs();
  virtual void RateAction();
  virtual void RemindLaterAction();
  virtual void IgnoreAction();

 private:
  Ref<RateUsManager> _rateUsManager;
};

}  // namespace KolbrinSdk
