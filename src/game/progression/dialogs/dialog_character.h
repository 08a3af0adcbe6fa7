#pragma once

#include "game/progression/dialogs/dialog_models.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Zund {

// A speaker of a story dialog. It is laid out for the right side, and mirrored on the left.
class DialogCharacter final : public Component {
 public:
  static constexpr const char* POSE_ATLAS = "DialogCharacters";

  static void Describe(Fields<DialogCharacter>& fields);

  void Enter(DialogSide side, DialogStyle style, const std::string& pose, Action callback);
  // Calls back at once, without waiting for a sprite.
  void Repose(const std::string& pose, const Action& callback);
  void Exit(Action callback);
  // Stops its slide, with no callback.
  void Kill() { _tweener.Kill(); }

  // Poses are the states of this figure or, without one, sprites shown in CharacterImage.
  Ref<Animator> SkeletalGraphic;
  Ref<Image> CharacterImage;

 private:
  Vec2 OnItsSide(Vec2 position) const { return {position.x * static_cast<float>(_side), position.y}; }
  void MoveTo(Vec2 position, Action arrived);

  Vec2 ShownAnchorPos{0};
  Vec2 HiddenAnchorPos{0};
  float ShowAnimationTime = 0;
  Ref<Node> RTransform;

  DialogSide _side = DialogSide::Right;
  DialogStyle _style = DialogStyle::Slide;
  Tween _tweener;
};

}  // namespace Zund
