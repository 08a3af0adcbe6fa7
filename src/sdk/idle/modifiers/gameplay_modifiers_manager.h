#pragma once

#include "sdk/core/loading/singleton.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace KolbrinSdk {

// The registry of applied modifiers. Nothing here is saved: every owner applies its modifiers when it loads,
// and changes them by removing its tag and applying the full set again.
class GameplayModifiersManager : public Singleton<GameplayModifiersManager> {
 public:
  // Raised once per operation, whether or not it changed anything.
  static inline Event<> OnGameplayModifiersApplied;
  static inline Event<> OnGameplayModifiersRemoved;

  // Applying. The same object may be applied any number of times; null entries of a list are skipped.
  void ApplyGameplayModifier(const std::shared_ptr<GameplayModifierModel>& modifier);
  void ApplyGameplayModifiers(GameplayModifiers modifiers);

  // Removing. Only what the registry holds is undone.
  void RemoveGameplayModifier(const std::shared_ptr<GameplayModifierModel>& modifier);
  void RemoveGameplayModifiers(GameplayModifiers modifiers);
  void RemoveGameplayModifiersWithTag(std::string_view tag);
  void RemoveAllGameplayModifiers();

  // One entry per application, oldest first.
  GameplayModifiers AppliedModifiers;

 private:
  void OnEnable() override;
};

}  // namespace KolbrinSdk
