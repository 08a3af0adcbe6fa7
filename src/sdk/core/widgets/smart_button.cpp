/*
 * Turns a click into one of four actions chosen by a field: showing a panel, going back, or
 * sending one of two kinds of analytics event. Describe lists the settings a template can fill and
 * the action it can wire.
 */
#include "sdk/core/widgets/smart_button.h"

#include "engine/ui/button.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(SmartButton);

// PreAction and PostAction are not listed here, so they stay as they are unless code assigns them.
void SmartButton::Describe(Fields<SmartButton>& fields) {
  fields.Optional("Button", &SmartButton::Button)
      .Optional("UseAs", &SmartButton::UseAs)
      .Optional("Value", &SmartButton::Value)
      .Optional("PreviousPanelBehavior", &SmartButton::PreviousPanelBehavior)
      .Optional("PanelsManagerId", &SmartButton::PanelsManagerId)
      .Optional("UserAction", &SmartButton::UserAction)
      .Optional("UiLocation", &SmartButton::UiLocation)
      .Optional("UiElement", &SmartButton::UiElement)
      .Optional("UiElementType", &SmartButton::UiElementType)
      .Action("OnClick", &SmartButton::OnClick);
}

void SmartButton::OnClick() {
  switch (UseAs) {
    case Usage::ShowPanel:
      // Value is the panel's name here but the event's name for a custom event; the interface
      // event ignores it and uses the four Ui and User fields.
      return PanelsEvents::ShowPanel(Value, PreviousPanelBehavior, PreAction, PostAction, PanelsManagerId);
    case Usage::Back:
      return PanelsEvents::Back(PanelsManagerId);
    case Usage::SendAnalyticsCustomEvent:
      return AnalyticsManager::TrackCustomEvent(Value);
    case Usage::SendAnalyticsUiEvent:
      return AnalyticsManager::TrackUIInteractionEvent(UserAction, UiLocation, UiElement, UiElementType);
  }
}

}  // namespace KolbrinSdk
