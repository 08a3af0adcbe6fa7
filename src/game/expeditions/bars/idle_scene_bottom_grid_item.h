#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

// A button of the bottom bar. The selected one stands taller and shows its caption.
class IdleSceneBottomGridItem : public Component {
 public:
  static constexpr float ANIMATION_DURATION = 0.3f;
  static constexpr Color SHADED_BACKGROUND_COLOR{0.8313726f, 0.6552601f, 0.5736471f, 1};

  static void Describe(Fields<IdleSceneBottomGridItem>& fields);

  void Select();
  void Deselect();
  // Each jumps to its end.
  void StopAnimations();
  void EnableText();

  std::string DialogName;
  Ref<Image> Bg;
  Ref<Label> Text;
  Ref<Node> Icon;
  Vec2 SelectedPos{0};
  Vec2 DeselectedPos{0};

 private:
  void OnEnable() override;
  void AnimateTo(bool selected);
};

// The map's button, which shows a lock in place of its icon while the map is locked.
class IdleSceneBottomMapGridItem final : public IdleSceneBottomGridItem {
 public:
  static void Describe(Fields<IdleSceneBottomMapGridItem>& fields);

  void SetIcon();

  Ref<Node> Lock;

 private:
  void OnEnable() override;
};

}  // namespace Zund
