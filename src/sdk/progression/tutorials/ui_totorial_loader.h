#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

struct UIDisabledPerTutorial {
  static void Describe(Fields<UIDisabledPerTutorial>& fields);

  std::string TutorialId;
  std::vector<std::string> KeysToDisable;
};

// Keeps the keys of the pieces of interface that tutorials have not yet unlocked. A key that is locked at the
// start stays so until a stage unlocks it, or its tutorial is skipped.
class UITotorialLoader final : public LoadableSingleton<UITotorialLoader> {
 public:
  static void Describe(Fields<UITotorialLoader>& fields);

  static inline Event<std::string, bool> OnUIEnabled;

  void StartLoading() override;
  void UIEnabled(const std::string& key, bool value);

  std::vector<UIDisabledPerTutorial> DisabledByTutorials;
  std::vector<std::string> UIDisabledKeys;

 private:
  void OnEnable() override;
  std::vector<std::string> KeysOfUnfinishedTutorials() const;
  void UnlockIfSkipped(const std::string& tutorialId);
};

}  // namespace KolbrinSdk
