/*
 * Keeps the registry in step with the multiplier tables: an entry stands for one Apply that has
 * not been undone. The single, by-tag and remove-all calls end in the two list methods, which
 * change tables and registry together and raise their event after the loop, when listeners can
 * read the final values. Items that the player gains bring in their modifiers by the same path.
 */
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"

#include "sdk/backend/items/item_models.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(GameplayModifiersManager);

void GameplayModifiersManager::OnEnable() {
  ListenWhileEnabled(PlayerManager::OnItemsAdded, [this](const PlayerItems& items) {
    for (const auto& item : PlayerManager::Instance->GetModifiersItemsFromPlayerItems(items)) {
      ApplyGameplayModifiers(item->Modifiers);
    }
  });
}

void GameplayModifiersManager::ApplyGameplayModifier(const std::shared_ptr<GameplayModifierModel>& modifier) {
  if (!modifier) return LogHelper::LogWarning("Unable to apply gameplay modifier. Null config for modifier");
  ApplyGameplayModifiers({modifier});
}

void GameplayModifiersManager::ApplyGameplayModifiers(GameplayModifiers modifiers) {
  for (const auto& modifier : modifiers) {
    if (!modifier) continue;
    modifier->Apply();
    AppliedModifiers.push_back(modifier);
  }
  OnGameplayModifiersApplied.Raise();
}

void GameplayModifiersManager::RemoveGameplayModifier(
    const std::shared_ptr<GameplayModifierModel>& modifier) {
  if (!modifier) return LogHelper::LogWarning("Unable to remove gameplay modifier. Null config for modifier");
  RemoveGameplayModifiers({modifier});
}

void GameplayModifiersManager::RemoveGameplayModifiers(GameplayModifiers modifiers) {
  for (const auto& modifier : modifiers) {
    // Matched by pointer, so a clone with the same Id is not found. Null entries are never
    // registered, so Undo is not called on them.
    if (RemoveFirst(AppliedModifiers, modifier)) modifier->Undo();
  }
  OnGameplayModifiersRemoved.Raise();
}

void GameplayModifiersManager::RemoveGameplayModifiersWithTag(std::string_view tag) {
  GameplayModifiers tagged;
  std::ranges::copy_if(AppliedModifiers, std::back_inserter(tagged),
                       [&](const auto& modifier) { return modifier->Tag == tag; });
  RemoveGameplayModifiers(std::move(tagged));
}

// The by-value parameter copies the registry; without that, the loop would erase from the list it
// is walking.
void GameplayModifiersManager::RemoveAllGameplayModifiers() { RemoveGameplayModifiers(AppliedModifiers); }

}  // namespace KolbrinSdk
