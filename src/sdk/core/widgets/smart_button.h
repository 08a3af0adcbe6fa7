#pragma once

#include "sdk/core/panels/panel_model.h"

namespace Engine {
class Button;
}

namespace KolbrinSdk {

// Does what its template says, with no code of its own. Wire its button's "onClick" to "SmartButton.OnClick".
class SmartButton final : public Component {
 public:
  enum class Usage { ShowPanel, Back, SendAnalyticsCustomEvent, SendAnalyticsUiEvent };

  static void Describe(Fields<SmartButton>& fields);

  void OnClick();

  Ref<Engine::Button> Button;
  Usage UseAs = Usage::ShowPanel;
  // The panel's or the event's name.
  std::string Value;
  PanelBehavior PreviousPanelBehavior = PanelBehavior::KeepInStack;
  PanelAction PreAction;
  PanelAction PostAction;
  int PanelsManagerId = 0;
  // For an interface event
  std::string UserAction;
  std::string UiLocation;
  std::string UiElement;
  std::string UiElementType;
};

}  // namespace KolbrinSdk
