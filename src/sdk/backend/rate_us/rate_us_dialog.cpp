#include "sdk/backend/rate_us/rate_us_dialog.h"

#include "sdk/backend/rate_us/rate_us_manager.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/panels/panels_events.h"

namespace KolbrinSdk {

REGISTER_TYPE(RateUsDialog);

void RateUsDialog::Describe(Fields<RateUsDialog>& fields) {
  fields.Action("RateAction", &RateUsDialog::RateAction)
      .Action("RemindLaterAction", &RateUsDialog::RemindLaterAction)
      .Action("IgnoreAction", &RateUsDialog::IgnoreAction);
}

void RateUsDialog::InitializeRateUs() { _rateUsManager = RateUsManager::Instance; }

void RateUsDialog::RateAction() {
  _rateUsManager->SetRateStatus(RateUsConstants::RATED);
  PanelsEvents::Back(0);
  TitleManager::Instance->OpenStorePage();
}

void RateUsDialog::RemindLaterAction() { PanelsEvents::Back(0); }

void RateUsDialog::IgnoreAction() {
  _rateUsManager->SetRateStatus(RateUsConstants::DONT_ASK_AGAIN);
  PanelsEvents::Back(0);
}

}  // namespace KolbrinSdk
