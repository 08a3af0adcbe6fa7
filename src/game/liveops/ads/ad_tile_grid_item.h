#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace Zund {

// Moves the stripes of an image along with the game's time.
void ScrollStripe(Image& stripe, float speed);

// One video on the ad multiplier's reward track.
class AdTileGridItem final : public Component {
 public:
  static void Describe(Fields<AdTileGridItem>& fields);

  // Full when watched; the tile of the next video shows moving stripes instead.
  void SetFront(bool value, bool next);
  void FIll(Action callback);

 private:
  void OnUpdate() override;

  Ref<Slider> Front;
  Ref<Image> Looped;
  float ScrollingSpeed = 1;

  Tween _filling;
};

}  // namespace Zund
