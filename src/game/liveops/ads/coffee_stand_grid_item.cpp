/*
 * Keeps a bubble and a tap area over the camp, and shows there whether the ad bonus is running.
 * Populate hands over the camp's anchor; before that nothing is placed, and enabling refreshes
 * nothing. A stacked ad renews both the glow and the countdown, while an ad that runs out only
 * renews the glow. The popup itself is opened through ExpeditionDialog.
 */
#include "game/liveops/ads/coffee_stand_grid_item.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/widgets/timer_label.h"

namespace Zund {

namespace {

constexpr float HEIGHT_ABOVE_CAMP = 2.5f;
constexpr float ACTIVE_GLOW = 1.7f;
constexpr float ACTIVE_ICON_SCALE = 1.2f;

}  // namespace

REGISTER_TYPE(CoffeeStandGridItem);

void CoffeeStandGridItem::Describe(Fields<CoffeeStandGridItem>& fields) {
  using Self = CoffeeStandGridItem;
  fields.Required("CoffeeIcon", &Self::CoffeeIcon)
      .Required("CoffeeContainerActive", &Self::CoffeeContainerActive)
      .Required("CoffeeContainerActiveShine", &Self::CoffeeContainerActiveShine)
      .Required("MultiplierLabel", &Self::MultiplierLabel)
      .Required("NoAdsTimer", &Self::NoAdsTimer)
      .Required("Button", &Self::Button)
      .Optional("WorkersGlowMaterials", &Self::WorkersGlowMaterials)
      .Action("Click", &Self::Click);
}

void CoffeeStandGridItem::OnEnable() {
  ListenWhileEnabled(AdMultiplierManager::OnAdStacked, &CoffeeStandGridItem::SetAdMultiplierTimer);
  ListenWhileEnabled(AdMultiplierManager::OnAdUnstacked, &CoffeeStandGridItem::UpdateAdMultiplierGlow);
  // Without a target Populate is still to come, and it does the same refresh.
  if (!_target) return;

  // The bonus may have run out while another screen was up.
  UpdateLabel();
  SetAdMultiplierTimer();
}

void CoffeeStandGridItem::Populate(Ref<Node> target) {
  _target = std::move(target);
  UpdateLabel();
  MultiplierLabel->SetActive(true);
  SetAdMultiplierTimer();
}

std::vector<Rect> CoffeeStandGridItem::Marks() const {
  std::vector<Rect> marks;
  // A hidden overlay has no marks, so the list is empty.
  if (!GetNode()->IsActiveInHierarchy()) return marks;
  marks.push_back(ScreenRectOf(*CoffeeIcon->RawParent()));
  if (NoAdsTimer->GetNode()->IsActiveInHierarchy()) marks.push_back(ScreenRectOf(*NoAdsTimer->GetNode()));
  return marks;
}

void CoffeeStandGridItem::Click() { ExpeditionDialog::Instance->ShowAdMultiplierPanel(); }

void CoffeeStandGridItem::UpdateLabel() {
  const float multiplier = AdMultiplierManager::Instance->GetAdBonusMultiplier();
  MultiplierLabel->SetText("x" + FormatHelper::FormatNumber(multiplier, "Multiplier"));
}

void CoffeeStandGridItem::SetAdMultiplierTimer() {
  UpdateAdMultiplierGlow();
  const int64_t secondsLeft = AdMultiplierManager::Instance->GetBonusTimeRemaining();
  NoAdsTimer->SetActive(secondsLeft > 0);
  // The countdown hides itself at its end; the glow is switched off apart from it, by
  // OnAdUnstacked.
  if (secondsLeft > 0) NoAdsTimer->StartTimer(secondsLeft, [this] { NoAdsTimer->SetActive(false); });
}

void CoffeeStandGridItem::UpdateAdMultiplierGlow() {
  _active = AdMultiplierManager::Instance->GetAmountStackedAds() > 0;
  // The value is set on the materials themselves, so everything drawn with them changes together.
  // Without ads it has to be set back to 0, as nothing else here resets it.
  for (const Asset<Material>& material : WorkersGlowMaterials) {
    material->SetFloat("_FresnelIntensity", _active ? ACTIVE_GLOW : 0);
  }
  CoffeeContainerActive->SetActive(_active);
  CoffeeContainerActiveShine->SetActive(_active);
  CoffeeIcon->SetLocalScale(_active ? ACTIVE_ICON_SCALE : 1);
}

void CoffeeStandGridItem::OnLateUpdate() {
  if (_active) {
    // Scaled by the frame time: a frame of 0.02 seconds turns it by -0.9 degrees, and a full turn
    // takes 8 seconds.
    const Quat turn = FromEuler({0, 0, Time::Delta() * ACTIVE_BACKGROUND_ROTATION_SPEED});
    // Normalized each time, because small rounding errors would add up over many frames of
    // multiplying.
    CoffeeContainerActive->SetLocalRotation(glm::normalize(CoffeeContainerActive->LocalRotation() * turn));
  }
  if (!_target) return;
  // Placed anew in every frame, so that the bubble and the tap area follow the camp as the view
  // moves.
  ExpeditionDialog::Instance->PlaceOver(*GetNode(), _target->Position() + Axis::UP * HEIGHT_ABOVE_CAMP);
  ExpeditionDialog::Instance->PlaceOver(*Button, _target->Position());
}

}  // namespace Zund
