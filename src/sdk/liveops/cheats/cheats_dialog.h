#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Dropdown;
class TextInput;
class Toggle;
}  // namespace Engine

namespace KolbrinSdk {

class TutorialHandler;

// A game's hook into the SDK's console. As it stands it adds nothing.
class CheatsDialogExtension : public Component {
 public:
  virtual void SkipAllTutorials() {}
  virtual void TutorialSkipped(const TutorialHandler& /*tutorial*/) {}
  void Initialize() {}
  // Currencies to offer besides "hard".
  std::vector<std::string> GetResources() const { return {}; }
  void ApplyTimeWarp(int /*duration*/) {}
};

// The SDK's developer console: skips tutorials, grants currencies and items, and moves time.
class CheatsDialog final : public Component {
 public:
  static void Describe(Fields<CheatsDialog>& fields);

  // Fills its lists.
  void Initialize();

 private:
  void CloseCheats();
  void SkipAllTutorials();
  void SkipTutorial();
  void Skip(const std::string& tutorialId);
  void ReloadIfAsked();
  void GiveResources();
  void GiveItems();
  void ApplyTimewarp();
  void ApplyTimeScale();
  void ResetTimeScale() { Time::SetScale(1); }

  Ref<CheatsDialogExtension> CheatsExtension;
  Ref<Toggle> ReloadSceneOnSkip;
  Ref<Dropdown> TutorialsDropdowns;
  Ref<Dropdown> ResourcesDropdowns;
  Ref<Dropdown> ItemsDropdowns;
  Ref<Dropdown> TimeScalesDropdown;
  Ref<TextInput> ResourcesInputField;
  Ref<TextInput> TimewarpInputField;
  Ref<TextInput> ItemsInputField;
};

// What was typed into a console's field; 0 when it is no whole number.
int TypedNumber(const Ref<TextInput>& field);

}  // namespace KolbrinSdk
