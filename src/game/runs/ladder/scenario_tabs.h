#pragma once

#include "game/game.h"

namespace Engine {
class Image;
}

namespace Zund {

// A theme's tab on the ladder: a photo that straightens when it is chosen.
class ChallengeLadderScenarioGridItem final : public Component {
 public:
  static void Describe(Fields<ChallengeLadderScenarioGridItem>& fields);

  void Populate(const std::string& theme);
  const std::string& Scenario() const { return _scenario; }
  void Select();
  void Unselect();
  void Lock() { Cover->SetActive(true); }
  void Unlock() { Cover->SetActive(false); }
  void Click();

 private:
  void TurnPhoto(float degrees, float scale);

  Ref<Image> Icon;
  Ref<Node> Cover;
  Ref<Node> PhotoRT;

  std::string _scenario;
};

// The marker under the chosen tab. It shares the tabs' parent, and keeps itself drawn over them.
class ChallengeLadderScenarioGridItemPointer final : public Component {
 public:
  static void Describe(Fields<ChallengeLadderScenarioGridItemPointer>& fields);

  Ref<ChallengeLadderScenarioGridItem> TargetItem;

 private:
  void OnLateUpdate() override;

  Ref<Node> BottomDecoImage;
};

}  // namespace Zund
