#include "platform/ads/ad_card.h"

#include <cmath>

#include "engine/input/input.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr float RAY_DEGREES_PER_SECOND = -14;

}  // namespace

REGISTER_TYPE(AdCard);

void AdCard::Describe(Fields<AdCard>& fields) {
  fields.Required("Countdown", &AdCard::Countdown)
      .Required("Ring", &AdCard::Ring)
      .Required("Rays", &AdCard::Rays)
      .Optional("Length", &AdCard::Length)
      .Action("Click", &AdCard::Click)
      .Action("Close", &AdCard::Close);
}

void AdCard::OnEnable() {
  ShowTimeLeft();
  // Ahead of the screens below, which would otherwise close as well.
  ListenWhileEnabled(Input::OnFrame(), [this] {
    if (Input::TakeBack()) Close();
  });
}

void AdCard::OnUpdate() {
  _shownFor += Time::UnscaledDelta();
  if (_shownFor >= Length) return End(true);
  ShowTimeLeft();
}

void AdCard::ShowTimeLeft() {
  Countdown->SetText(fmt::format("{}", std::ceil(Length - _shownFor)));
  Ring->SetFillAmount(1 - _shownFor / Length);
  Rays->SetLocalEuler({0, 0, _shownFor * RAY_DEGREES_PER_SECOND});
}

void AdCard::End(bool completed) {
  if (!IsActiveSelf()) return;
  SetActive(false);
  GetNode()->Destroy();
  OnEnded.Raise(completed);
}

}  // namespace Platform
