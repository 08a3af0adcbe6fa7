/*
 * Shows one product's title and price and turns Accept, Cancel or the back key into a single
 * answer.
 */
#include "platform/store/purchase_sheet.h"

#include "engine/input/input.h"

namespace Platform {

using namespace Engine;

REGISTER_TYPE(PurchaseSheet);

void PurchaseSheet::Describe(Fields<PurchaseSheet>& fields) {
  fields.Required("Title", &PurchaseSheet::Title)
      .Required("Price", &PurchaseSheet::Price)
      .Action("Accept", &PurchaseSheet::Accept)
      .Action("Cancel", &PurchaseSheet::Cancel);
}

void PurchaseSheet::Populate(const StoreProduct& product) {
  Title->SetText(product.Definition.Title);
  Price->SetText(product.LocalizedPrice);
}

void PurchaseSheet::OnEnable() {
  ListenWhileEnabled(Input::OnFrame(), [this] {
    if (Input::TakeBack()) Cancel();
  });
}

void PurchaseSheet::Answer(bool accepted) {
  // A second answer, such as Accept and the back key in one frame, finds the sheet inactive and is
  // dropped.
  if (!IsActiveSelf()) return;
  SetActive(false);
  GetNode()->Destroy();
  OnAnswered.Raise(accepted);
}

}  // namespace Platform
