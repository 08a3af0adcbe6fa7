#pragma once

#include "game/game.h"

namespace Engine {
class Image;
}

namespace Zund {

// Asks for the pictures of sites and runners as one group of the sprite manager, whose callback runs once
// they have all arrived.
class SitePictures {
 public:
  SitePictures(Owner& caller, Action everythingLoaded)
      : _caller(caller), _everythingLoaded(std::move(everythingLoaded)) {}

  // In the current expedition's theme.
  void Building(const Ref<Image>& image, int specialty) const;
  void Specialty(const Ref<Image>& image, int specialty) const;
  void Type(const Ref<Image>& image, int type) const;
  void Load(const Ref<Image>& image, const std::string& atlas, const std::string& name) const;

 private:
  Owner& _caller;
  Action _everythingLoaded;
};

}  // namespace Zund
