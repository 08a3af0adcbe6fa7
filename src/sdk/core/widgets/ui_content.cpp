/*
 * Shows content or its lock according to whether its key is enabled. The state is read from the
 * loader on enabling and then follows its events.
 */
#include "sdk/core/widgets/ui_content.h"

#include "engine/ui/button.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"

namespace KolbrinSdk {

REGISTER_TYPE(UIContent);
REGISTER_TYPE(UIButton);
REGISTER_TYPE(UIContentDelayed);
REGISTER_TYPE(UIButtonDelayed);

void UIContent::Describe(Fields<UIContent>& fields) {
  fields.Optional("UIKey", &UIContent::UIKey)
      .Optional("NormalContent", &UIContent::NormalContent)
      .Optional("LockImage", &UIContent::LockImage);
}

void UIContent::OnEnable() {
  // Reads the current state, since changes made while this was disabled were not heard.
  ApplyLock();
  ListenWhileEnabled(UITotorialLoader::OnUIEnabled, &UIContent::UiEnabled);
}

void UIContent::ApplyLock() {
  const Ref<UITotorialLoader> locks = UITotorialLoader::Instance;
  // With no loader present, nothing counts as locked.
  UiEnabled(UIKey, !locks || !Contains(locks->UIDisabledKeys, UIKey));
}

void UIContent::UiEnabled(const std::string& key, bool enable) {
  if (key != UIKey) return;
  if (NormalContent) NormalContent->SetActive(enable);
  if (LockImage) LockImage->SetActive(!enable);
}

void UIButton::Describe(Fields<UIButton>& fields) {
  fields.Base<UIContent>().Required("Button", &UIButton::Button);
}

void UIButton::UiEnabled(const std::string& key, bool enable) {
  // The base checks the key too, but only after the button would have been changed for another
  // key.
  if (key != UIKey) return;
  Button->SetInteractable(enable);
  UIContent::UiEnabled(key, enable);
}

}  // namespace KolbrinSdk
