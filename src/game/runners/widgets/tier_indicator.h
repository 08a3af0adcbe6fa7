#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Zund {

// A tier as a row of stars, whose colour steps every five tiers. The template is "runners/TierIndicator".
class TierIndicator final : public Component {
 public:
  static void Describe(Fields<TierIndicator>& fields);

  void SetValue(int tier);

  // Hides the stars that are not reached, instead of showing them empty.
  bool HideStars = false;
  int CurrentTier = 0;

 private:
  void UpdateIndicator();
  void SetImages();

  std::vector<Ref<Image>> Stars;

  // The tiers of the colours before this one.
  int _tierOffset = 0;
  std::shared_ptr<Sprite> _star;
  std::shared_ptr<Sprite> _starEmpty;
};

// A tier as one coloured star with its number. The template is "runners/SingleStarTierIndicator".
class SingleStarTierIndicator final : public Component {
 public:
  static void Describe(Fields<SingleStarTierIndicator>& fields);

  void SetValue(int tier);

  int CurrentTier = 0;

 private:
  void UpdateIndicator();

  Ref<Image> Star;
  Ref<Label> Text;
};

}  // namespace Zund
