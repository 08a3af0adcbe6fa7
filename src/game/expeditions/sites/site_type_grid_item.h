#pragma once

#include "game/game.h"

namespace Engine {
class Image;
}

namespace Zund {

// A small cell with a site's specialty and the type of runner that it takes.
class SiteTypeGridItem final : public Component {
 public:
  static void Describe(Fields<SiteTypeGridItem>& fields);

  // Its sprites join the caller's group.
  void Populate(const std::string& siteName, Owner& caller, Action everythingLoadedCallback);

  Ref<Image> SiteIcon;
  Ref<Image> TypeIcon;
};

}  // namespace Zund
