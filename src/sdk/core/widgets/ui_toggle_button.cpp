/*
 * Slides its own node between plus and minus StartingPosition to show which of two states it is
 * in. The pointer handlers turn a tap or a drag into a Click, with _clickEnabled carrying the
 * outcome of a drag over to the release. Click plays the sound, has SetTooglePos move the knob and
 * change the label, and then raises OnToggle. _positionMultiplier holds the side of the next flip
 * and changes sign with each one.
 */
#include "sdk/core/widgets/ui_toggle_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/core/localization/localization.h"
#include "sdk/services/audio/audio_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(UIToggleButton);

void UIToggleButton::Describe(Fields<UIToggleButton>& fields) {
  fields.Base<UIButton>()
      .Optional("StartingPosition", &UIToggleButton::StartingPosition)
      .Optional("TweenDuration", &UIToggleButton::TweenDuration)
      .Optional("TweenEase", &UIToggleButton::TweenEase)
      .Optional("ButtonLabel", &UIToggleButton::ButtonLabel)
      .Optional("OnButtonLabelTextKey", &UIToggleButton::OnButtonLabelTextKey)
      .RefersTo("text")
      .Optional("OffButtonLabelTextKey", &UIToggleButton::OffButtonLabelTextKey)
      .RefersTo("text")
      .Optional("OnToggle", &UIToggleButton::OnToggle)
      .Action("Click", &UIToggleButton::Click);
}

void UIToggleButton::Click(bool animate) {
  AudioManager::Play("button_click_ui");
  SetTooglePos(animate);
  // SetTooglePos has already turned the multiplier round, so a positive one here means that the
  // knob went to the negative side, which is on.
  OnToggle.Raise(_positionMultiplier > 0);
}

void UIToggleButton::SetTooglePos(bool animate) {
  const float x = StartingPosition * static_cast<float>(_positionMultiplier);
  _slide.Kill();
  _slide = Animate(GetNode()).LocalMoveX(x, TweenDuration).Eased(TweenEase).Unscaled();
  if (!animate) _slide.Complete();
  if (ButtonLabel) {
    ButtonLabel->SetText(
        Localization::Get(_positionMultiplier < 0 ? OnButtonLabelTextKey : OffButtonLabelTextKey));
  }
  _positionMultiplier = -_positionMultiplier;
}

void UIToggleButton::OnPointerDown(const PointerEvent& event) {
  _startDragPosition = event.Position;
  _clickEnabled = true;
}

void UIToggleButton::OnDrag(const PointerEvent& event) {
  const float towardsOtherSide =
      (event.Position.x - _startDragPosition.x) * static_cast<float>(_positionMultiplier);
  if (!Button->AcceptsInput() || towardsOtherSide <= 0) return;
  // The release after this drag must not count as a tap, which would flip it straight back.
  // Measuring from here on lets the same drag flip it again when it turns round.
  _clickEnabled = false;
  _startDragPosition = event.Position;
  Click(true);
}

void UIToggleButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (_clickEnabled && Button->AcceptsInput()) Click(true);
}

}  // namespace KolbrinSdk
