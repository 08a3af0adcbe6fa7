/*
 * Writes a resource's balance into a label, and offers other components the same wait for the
 * resource manager. Enabling leads through WhenResourcesLoad to InitializeLabel, which fills in
 * the text and then subscribes to changes.
 */
#include "sdk/idle/resources/resource_label.h"

#include "engine/ui/label.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/idle/resources/resource_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ResourceLabel);

void WhenResourcesLoad(Component& listener, const Action& loaded) {
  listener.ListenWhileEnabled(DependencyManager::OnSomethingFinished, [loaded](const std::string& id) {
    // The event reports whatever has finished loading, so other ids are passed over.
    if (ResourceManager::Instance && id == ResourceManager::Instance->Id) loaded();
  });
  // Covers a manager that finished before the listener was enabled.
  if (ResourceManager::Instance && ResourceManager::Instance->IsLoaded) loaded();
}

void ResourceLabel::Describe(Fields<ResourceLabel>& fields) {
  fields.Required("ResourceKey", &ResourceLabel::ResourceKey)
      .Optional("NumberFormatterName", &ResourceLabel::NumberFormatterName)
      .Optional("ShowCurrencyIcon", &ResourceLabel::ShowCurrencyIcon);
}

void ResourceLabel::OnEnable() {
  WhenResourcesLoad(*this, [this] { InitializeLabel(); });
}

void ResourceLabel::InitializeLabel() {
  UpdateLabel(ResourceKey);
  // This method can run again on a later enable; the check keeps a single subscription.
  if (!_following)
    _following = Listen(ResourceManager::OnResourceBalanceChanged, &ResourceLabel::UpdateLabel);
}

void ResourceLabel::UpdateLabel(const std::string& resourceName) {
  // The event is raised for other resources too. It carries the change, so the balance is read
  // anew below.
  if (resourceName != ResourceKey) return;
  const std::string number = FormatHelper::FormatNumber(
      ResourceManager::Instance->GetResourceAmount(ResourceKey), NumberFormatterName);
  Get<Label>()->SetText(ShowCurrencyIcon ? fmt::format("<sprite name=\"{}\">{}", ResourceKey, number)
                                         : number);
}

}  // namespace KolbrinSdk
