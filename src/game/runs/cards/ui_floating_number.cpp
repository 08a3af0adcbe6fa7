/*
 * Shows a formatted number, moves it to its end position and returns it to the pool on arrival.
 */
#include "game/runs/cards/ui_floating_number.h"

#include "engine/ui/label.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/formatters/format_helper.h"

namespace Zund {

REGISTER_TYPE(UIFloatingNumber);

void UIFloatingNumber::Describe(Fields<UIFloatingNumber>& fields) {
  fields.Required("Text", &UIFloatingNumber::_text);
}

void UIFloatingNumber::Init(float number, Color color, float fontSize, Vec2 endPosition, float duration,
                            Ease easing, std::string_view formatterName) {
  // Init may be called again while the number still drifts. The earlier move must not finish, or
  // it would pool the node under the new number.
  Tweens::Kill(_text->GetNode());
  CurrentValue = number;
  _text->SetText(number == 0 && color == PURE_RED ? "-0" : FormatHelper::FormatNumber(number, formatterName));
  _text->SetColor(color);
  _text->SetFontSize(fontSize);
  Animate(_text).AnchoredMove(endPosition, duration).Eased(easing).OnComplete([this] {
    MainCanvas::Instance->UIPool->PoolObject(GetNode());
  });
}

const std::string& UIFloatingNumber::Text() const { return _text->GetText(); }

}  // namespace Zund
