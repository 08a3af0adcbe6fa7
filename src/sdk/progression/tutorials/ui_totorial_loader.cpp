#include "sdk/progression/tutorials/ui_totorial_loader.h"

namespace KolbrinSdk {

REGISTER_TYPE(UITotorialLoader);

void UITotorialLoader::StartLoading() {
  // TODO: lock the keys of the DisabledByTutorials entries that TutorialsManager has not completed
  for (const std::string& key : std::vector(UIDisabledKeys)) OnUIEnabled.Raise(key, false);
  FinishedLoading(true);
}

void UITotorialLoader::UIEnabled(const std::string& key, bool value) {
  if (value) RemoveFirst(UIDisabledKeys, key);
  if (!value && !Contains(UIDisabledKeys, key)) UIDisabledKeys.push_back(key);
  OnUIEnabled.Raise(key, value);
}

}  // namespace KolbrinSdk
