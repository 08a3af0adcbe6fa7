#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Plays a sound of group 0 when the button on its node is clicked.
class ClickSound final : public Component {
 public:
  static void Describe(Fields<ClickSound>& fields);

 private:
  void OnCreate() override;

  std::string Sound = "button_click_ui";
};

}  // namespace KolbrinSdk
