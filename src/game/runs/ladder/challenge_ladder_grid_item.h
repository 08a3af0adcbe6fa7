#pragma once

#include "game/runs/ladder/ui_star.h"

namespace Engine {
class Image;
}

namespace Zund {

class ChallengeModel;

// A challenge's card on the ladder: its number, dangers, modifiers and stars.
class ChallengeLadderGridItem final : public Component {
 public:
  static void Describe(Fields<ChallengeLadderGridItem>& fields);

  void Populate(std::shared_ptr<ChallengeModel> challenge, int stars);

  // Its looks: with the run button, open, golden, and covered

  void Select();
  void Unselect();
  void Complete();
  void Lock();
  void Unlock();

  // Its buttons

  // Selects it, unless it is complete or locked.
  void Click();
  void StartRun();
  void ShowModifierTooltip(int index);

 private:
  struct UIDanger {
    static void Describe(Fields<UIDanger>& fields);
    void SetEnabled(bool value) const;

    Ref<Node> Icon;
    Ref<Node> Background;
  };

  void Arrange(bool selected);

  Ref<Label> IndexLabel;
  Ref<Node> Background, GoldenBackground, Cover, RunButton;
  Ref<Node> ModifiersContainer, ModifiersDecorationsContainer, StarsContainer;
  std::vector<UIStar> Stars;
  UIDanger Monster, EnemyTeam, Traps;
  std::vector<Ref<Image>> Modifiers;

  std::shared_ptr<ChallengeModel> _challenge;
  int _currentStarsAmount = 0;
};

}  // namespace Zund
