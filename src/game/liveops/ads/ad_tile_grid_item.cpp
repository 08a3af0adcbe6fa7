/*
 * Shows one video of the track either as a slider, empty or full, or as moving stripes.
 */
#include "game/liveops/ads/ad_tile_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Zund {

namespace {

constexpr float STRIPE_WIDTH = 32;
constexpr float FILL_SECONDS = 0.5f;

}  // namespace

void ScrollStripe(Image& stripe, float speed) {
  // The offset stays between -1 and 0 however long the game runs. One unit is one stripe, so an
  // image 64 wide shows two.
  const auto x = static_cast<float>(-std::fmod(Time::Game() * speed, 1.0));
  stripe.SetUvRect({{x, 0}, {x + stripe.GetNode()->Size().x / STRIPE_WIDTH, 1}});
}

REGISTER_TYPE(AdTileGridItem);

void AdTileGridItem::Describe(Fields<AdTileGridItem>& fields) {
  fields.Required("Front", &AdTileGridItem::Front)
      .Required("Looped", &AdTileGridItem::Looped)
      .Optional("ScrollingSpeed", &AdTileGridItem::ScrollingSpeed);
}

void AdTileGridItem::SetFront(bool value, bool next) {
  // A fill still running would go on changing the value that is set here.
  _filling.Kill();
  Front->SetValue(value ? 1 : 0);
  Front->SetActive(!next);
  Looped->SetActive(next);
}

void AdTileGridItem::FIll(Action callback) {
  _filling = Animate(Front).Fill(1, FILL_SECONDS).OnComplete(std::move(callback));
}

void AdTileGridItem::OnUpdate() {
  if (Looped->IsActiveSelf()) ScrollStripe(*Looped, ScrollingSpeed);
}

}  // namespace Zund
