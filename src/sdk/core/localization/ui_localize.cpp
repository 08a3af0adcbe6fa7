#include "sdk/core/localization/ui_localize.h"

#include "engine/ui/label.h"
#include "sdk/core/localization/localization.h"

namespace KolbrinSdk {

REGISTER_TYPE(UILocalize);

void UILocalize::Describe(Fields<UILocalize>& fields) {
  fields.Optional("key", &UILocalize::key).RefersTo("text");
}

void UILocalize::OnEnable() {
  ListenWhileEnabled(Localization::onLocalize, &UILocalize::OnLocalize);
  // A label that appears late in a frame is drawn before it starts.
  if (mStarted || !key.empty()) OnLocalize();
}

void UILocalize::OnStart() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::SetKey(std::string newKey) {
  key = std::move(newKey);
  OnLocalize();
}

void UILocalize::OnLocalize() {
  const Ref<Label> label = Get<Label>();
  // A label that is up before the table is told when that arrives.
  if (!label || Localization::knownLanguages().empty()) return;
  if (key.empty()) key = label->GetText();
  if (std::string text = Localization::Get(key); !text.empty()) label->SetText(std::move(text));
}

}  // namespace KolbrinSdk
