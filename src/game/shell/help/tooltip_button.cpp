/*
 * Shows a tooltip when its node is clicked. The shared base handles the click and holds the
 * placement, width and duration, and asks the derived button for the words through TooltipText.
 */
#include "game/shell/help/tooltip_button.h"

#include "game/shell/help/tooltip_controller.h"
#include "sdk/core/localization/localization.h"

namespace Zund {

REGISTER_TYPE(TooltipButton);
REGISTER_TYPE(TooltipButtonNotLocalizated);

void TooltipSource::Describe(Fields<TooltipSource>& fields) {
  fields.Optional("Reference", &TooltipSource::Reference)
      .Optional("RelativePosition", &TooltipSource::RelativePosition)
      .Optional("BottomTail", &TooltipSource::BottomTail)
      .Optional("Width", &TooltipSource::Width)
      .Optional("TimeOutDuration", &TooltipSource::TimeOutDuration);
}

void TooltipSource::OnPointerClick(const PointerEvent& /*event*/) {
  // Without a Reference the tooltip points at the clicked node itself; the same node is also the
  // one given to WordsAround.
  const Ref<Node> at = Reference ? Reference : GetNode();
  // The text is fetched at each click, not stored beforehand. The controller is used unchecked, so
  // it must exist before a click can arrive.
  TooltipController::Instance->ShowTooltip(TooltipText(), at, RelativePosition, BottomTail, Width,
                                           TimeOutDuration, TooltipController::WordsAround(at));
}

void TooltipButton::Describe(Fields<TooltipButton>& fields) {
  // Base brings in the shared placement fields, which this type would otherwise not describe.
  fields.Base<TooltipSource>().Optional("TextKey", &TooltipButton::TextKey).RefersTo("text");
}

std::string TooltipButton::TooltipText() const { return Localization::Get(TextKey); }

void TooltipButtonNotLocalizated::Describe(Fields<TooltipButtonNotLocalizated>& fields) {
  fields.Base<TooltipSource>().Optional("Text", &TooltipButtonNotLocalizated::Text);
}

}  // namespace Zund
