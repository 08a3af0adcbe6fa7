/*
 * Works out the unsafe margins in canvas units and lays out the background and its content from
 * them. OnCreate records the authored layout, and each Refresh starts from that record, so
 * repeated refreshes do not add up.
 */
#include "sdk/core/safe_area/safe_area_border.h"

#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "sdk/core/safe_area/safe_area.h"

namespace KolbrinSdk {

REGISTER_TYPE(SafeAreaBorder);

void SafeAreaBorder::Describe(Fields<SafeAreaBorder>& fields) {
  fields.Optional("Right", &SafeAreaBorder::Right)
      .Optional("Left", &SafeAreaBorder::Left)
      .Optional("Up", &SafeAreaBorder::Up)
      .Optional("Down", &SafeAreaBorder::Down)
      .Required("SafeAreaContent", &SafeAreaBorder::SafeAreaContent);
}

void SafeAreaBorder::OnCreate() {
  _originalSizeDelta = GetNode()->SizeDelta();
  _originalAnchoredPosition = GetNode()->AnchoredPosition();
  _originalContentSizeDelta = SafeAreaContent->SizeDelta();
  _originalContentAnchoredPosition = SafeAreaContent->AnchoredPosition();
}

void SafeAreaBorder::OnEnable() {
  // Refreshes at once as well, since changes raised while it was disabled were not heard.
  ListenWhileEnabled(SafeArea::OnUpdated, &SafeAreaBorder::Refresh);
  Refresh();
}

void SafeAreaBorder::Refresh() {
  // The margins are pixels and the rects canvas units.
  const Rect safe = SafeArea::CurrentSA();
  // The flags multiply as 1 or 0, so a side that is not chosen adds no margin.
  const Vec2 low = safe.Min / Canvas::ScaleFactor() * Vec2(Left, Down);
  const Vec2 high = (Screen::Size() - safe.Max) / Canvas::ScaleFactor() * Vec2(Right, Up);
  // With margins of 30 left and 10 right, growth is 40, contentShift 10 and shift -10. With Left
  // alone they are 30, 0 and -30.
  const Vec2 growth = low + high;
  const Vec2 contentShift = (low - high) / 2.0f * Vec2(Left && Right, Down && Up);
  // A border on one side moves by the whole margin, one on both by half their difference.
  const Vec2 shift = high - low + contentShift;

  GetNode()->SetSizeDelta(_originalSizeDelta + growth);
  GetNode()->SetAnchoredPosition(_originalAnchoredPosition + shift);
  SafeAreaContent->SetSizeDelta(_originalContentSizeDelta - growth);
  SafeAreaContent->SetAnchoredPosition(_originalContentAnchoredPosition + contentShift);
  Refreshed(shift);
}

}  // namespace KolbrinSdk
