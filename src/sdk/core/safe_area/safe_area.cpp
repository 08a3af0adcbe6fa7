/*
 * Turns the safe area's pixels into anchors between 0 and 1, at creation and again at each screen
 * change.
 */
#include "sdk/core/safe_area/safe_area.h"

#include "engine/scene/screen.h"

namespace KolbrinSdk {

REGISTER_TYPE(SafeArea);

void SafeArea::Describe(Fields<SafeArea>& fields) {
  fields.Optional("ConformX", &SafeArea::ConformX).Optional("ConformY", &SafeArea::ConformY);
}

Rect SafeArea::CurrentSA() { return Screen::SafeArea(); }

void SafeArea::OnCreate() {
  Listen(Screen::OnChanged, &SafeArea::Refresh);
  Refresh();
}

void SafeArea::Refresh() {
  // On a screen 1000 wide, a safe area from 50 to 950 gives anchors of 0.05 and 0.95.
  const Rect area{CurrentSA().Min / Screen::Size(), CurrentSA().Max / Screen::Size()};
  GetNode()->SetAnchors({ConformX ? area.Min.x : 0, ConformY ? area.Min.y : 0},
                        {ConformX ? area.Max.x : 1, ConformY ? area.Max.y : 1});
  OnUpdated.Raise();
}

}  // namespace KolbrinSdk
