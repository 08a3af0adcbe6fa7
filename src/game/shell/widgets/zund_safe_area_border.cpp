#include "game/game.h"
#include "sdk/core/safe_area/safe_area_border.h"

namespace Zund {

// A border that also sizes a filler for the notch.
class ZundSafeAreaBorder final : public SafeAreaBorder {
 public:
  static void Describe(Fields<ZundSafeAreaBorder>& fields) {
    fields.Base<SafeAreaBorder>().Required("NotchFiller", &ZundSafeAreaBorder::NotchFiller);
  }

 private:
  void Refreshed(Vec2 shift) override { NotchFiller->SetSizeDelta({NotchFiller->SizeDelta().x, -shift.y}); }

  Ref<Node> NotchFiller;
};

REGISTER_TYPE(ZundSafeAreaBorder);

}  // namespace Zund
