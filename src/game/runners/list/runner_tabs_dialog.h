#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace KolbrinSdk {
class PanelsManager;
}  // namespace KolbrinSdk

namespace Zund {

// The frame of the runner screens: a row of tabs over a panel manager of its own.
class RunnerTabsDialog final : public Component {
 public:
  struct Tab {
    static void Describe(Fields<Tab>& fields);

    // The panel that it opens.
    std::string Name;
    Ref<Image> TabImage;
  };

  static void Describe(Fields<RunnerTabsDialog>& fields);

  // Opens the first tab, the runner list, or fills it again.
  void Show();
  void Select(const std::string& name);

 private:
  void OnCreate() override;

  std::vector<Tab> Tabs;
  Asset<Sprite> ActiveTabSprite;
  Asset<Sprite> InactiveTabSprite;
  Ref<PanelsManager> Content;

  const Tab* _selectedTab = nullptr;
};

// Shows the tabs whenever it is enabled. It must come after their panel manager in the template.
class ShowRunnersTab final : public Component {
 public:
  static void Describe(Fields<ShowRunnersTab>& fields);

 private:
  void OnEnable() override { Dialog->Show(); }

  Ref<RunnerTabsDialog> Dialog;
};

}  // namespace Zund
