#pragma once

#include "game/shell/sprite_group.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Zund {

struct FamilyModel;
class TierIndicator;

// A family's card. It shows one level of the ladder with the family's best runners, and offers the next level
// once enough of them have its tier.
class FamilyGridItem final : public Component {
 public:
  static void Describe(Fields<FamilyGridItem>& fields);

  // `level` is an index into the family's Levels.
  void Populate(std::shared_ptr<FamilyModel> familyModel, int level, const SpriteGroup& sprites = {});

  // Buttons
  void NextLevel() { Populate(_familyModel, _level + 1); }
  void PrevLevel() { Populate(_familyModel, _level - 1); }
  // Shows the level as activated for a moment, with a sound, before the card turns to the next one.
  void Activate();

 private:
  // Gives how many of them have the tier.
  int ShowRunners(int tier, const SpriteGroup& sprites);
  void UpdateActivateButton(bool enabled);

  Ref<Label> Title;
  Ref<Label> Level;
  Ref<Label> ObjectiveLabel;
  Ref<Label> Bonus;
  Ref<TierIndicator> Stars;
  Ref<Node> GridParent;
  Ref<Node> LeftArrow;
  Ref<Node> RightArrow;
  Ref<Button> ActivateButton;
  Ref<Label> ActivateLabel;
  Asset<Sprite> EnabledSprite;
  Color EnabledTextColor;
  Asset<Sprite> DisabledSprite;
  Color DisabledTextColor;
  Ref<Node> Activated;

  std::vector<Ref<Node>> _familyRunners;
  int _level = 0;
  RoutineHandle _turnToNext;
  std::shared_ptr<FamilyModel> _familyModel;
};

}  // namespace Zund
