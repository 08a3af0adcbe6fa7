#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Has the label of its node show the balance of an idle resource. It keeps its authored text until the
// resource manager has loaded, and from then on follows the balance, even while disabled.
class ResourceLabel final : public Component {
 public:
  static void Describe(Fields<ResourceLabel>& fields);

  std::string ResourceKey;
  std::string NumberFormatterName = "default";
  // Puts the inline sprite that is named after the resource before the number.
  bool ShowCurrencyIcon = false;

 private:
  void OnEnable() override;
  void InitializeLabel();
  void UpdateLabel(const std::string& resourceName);

  Subscription _following;
};

// For a component's OnEnable: runs `loaded` at once if the resource manager has loaded, and whenever it does
// while the component is enabled.
void WhenResourcesLoad(Component& listener, const Action& loaded);

}  // namespace KolbrinSdk
