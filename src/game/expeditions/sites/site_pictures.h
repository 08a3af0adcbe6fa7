#pragma once

#include "game/shell/sprite_group.h"

namespace Zund {

// Asks for the pictures of sites and runners as one group of the sprite manager, whose callback runs once
// they have all arrived.
class SitePictures : public SpriteGroup {
 public:
  SitePictures(Owner& caller, Action everythingLoaded) : SpriteGroup{&caller, std::move(everythingLoaded)} {}

  // In the current expedition's theme.
  void Building(const Ref<Image>& image, int specialty) const;
  void Specialty(const Ref<Image>& image, int specialty) const;
  void Type(const Ref<Image>& image, int type) const;
};

}  // namespace Zund
