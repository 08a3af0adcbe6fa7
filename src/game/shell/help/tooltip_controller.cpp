#include "game/shell/help/tooltip_controller.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/shell/general_zund_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"

namespace Zund {
namespace {

constexpr float APPEAR_ANIMATION_DURATION = 0.25f;
constexpr float DISAPPEAR_ANIMATION_DURATION = 0.5f;
// How close to the tooltip's side its tail may come.
constexpr float TAIL_MARGIN = 30;
// How far inside the screen's sides the tooltip stays.
constexpr float SCREEN_MARGIN = 32;

float ShiftIntoCanvas(float x, float halfWidth, float edge) {
  if (x - halfWidth < -edge) return -edge - (x - halfWidth);
  return std::min(edge - (x + halfWidth), 0.0f);
}

}  // namespace

REGISTER_TYPE(TooltipController);

void TooltipController::Describe(Fields<TooltipController>& fields) {
  fields.Required("TooltipRT", &TooltipController::TooltipRT)
      .Required("TooltipCanvasGroup", &TooltipController::TooltipCanvasGroup)
      .Required("Text", &TooltipController::Text)
      .Required("TopTooltipTail", &TooltipController::TopTooltipTail)
      .Required("BotTooltipTail", &TooltipController::BotTooltipTail);
}

void TooltipController::OnEnable() {
  ListenWhileEnabled(PanelsEvents::OnPanelShown, &TooltipController::FadeOut);
  // What the tooltip speaks of may be on the panel that goes.
  ListenWhileEnabled(PanelsEvents::OnPanelStartHiding, &TooltipController::Hide);
}

void TooltipController::OnDisable() { HoldBackKey(false); }

void TooltipController::OnUpdate() {
  if (!TooltipRT->IsActiveSelf()) return HoldBackKey(false);
  if (Input::PointerHeld() || Input::TakeBack()) return Hide();
  if (Time::Unscaled() > _hideTime) FadeOut();
}

void TooltipController::Hide() {
  _fade.Kill();
  TooltipRT->SetActive(false);
}

// The panels leave the back key alone for as long as the tooltip holds it, whatever the order of updates.
void TooltipController::HoldBackKey(bool hold) {
  if (std::exchange(_holdsBackKey, hold) != hold) PanelsManager::HoldBackKey(hold);
}

void TooltipController::FadeOut() {
  if (_fade || !TooltipRT->IsActiveSelf()) return;
  _fade = Animate(TooltipCanvasGroup).Fade(0, DISAPPEAR_ANIMATION_DURATION).Unscaled();
  _fade.OnComplete([this] { TooltipRT->SetActive(false); });
}

void TooltipController::ShowTooltip(const std::string& text, const Ref<Node>& referencePositionRT,
                                    Vec2 relativePosition, bool bottomTail, float tooltipWidth,
                                    float duration) {
  const Vec2 point = GeneralZundHelper::GetRelativeAnchoredPosition(*referencePositionRT, *GetNode());
  ShowTooltip(text, point + relativePosition, bottomTail, tooltipWidth, duration);
}

void TooltipController::ShowTooltip(const std::string& text, Vec2 screenPosition, bool bottomTail,
                                    float tooltipWidth, float duration) {
  _hideTime = Time::Unscaled() + duration;
  _fade.Kill();
  TooltipCanvasGroup->SetAlpha(1);
  BotTooltipTail->SetActive(bottomTail);
  TopTooltipTail->SetActive(!bottomTail);
  TooltipRT->SetPivot({0.5f, bottomTail ? 0 : 1});

  GetNode()->SetAsLastSibling();
  TooltipRT->SetActive(true);
  HoldBackKey(true);
  Tweens::Kill(TooltipRT);
  TooltipRT->SetLocalScale(0);
  Animate(TooltipRT).Scale(1, APPEAR_ANIMATION_DURATION).Eased(Ease::InQuart).Unscaled();
  TooltipRT->SetSize({tooltipWidth, TooltipRT->Size().y});
  Text->SetText(text);

  // The controller's own rect covers the main canvas.
  const float half = tooltipWidth / 2;
  const float shift = ShiftIntoCanvas(screenPosition.x, half, GetNode()->Size().x / 2 - SCREEN_MARGIN);
  const float tailReach = std::max(half - TAIL_MARGIN, 0.0f);
  TooltipRT->SetAnchoredPosition(screenPosition + Vec2(shift, 0));
  (bottomTail ? BotTooltipTail : TopTooltipTail)->SetAnchoredX(-std::clamp(shift, -tailReach, tailReach));
}

}  // namespace Zund
