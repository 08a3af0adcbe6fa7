/*
 * Slides a speaker in and out at its side and sets its pose. Enter stores the side and the style,
 * which MoveTo reads for that slide and for the later Exit, so Exit depends on an Enter before it.
 * One tween carries both directions, and starting a slide drops the callback of an unfinished one.
 */
#include "game/progression/dialogs/dialog_character.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr const char* SLIDE_SOUND = "tutorial_character_pop_in";

}  // namespace

REGISTER_TYPE(DialogCharacter);

void DialogCharacter::Describe(Fields<DialogCharacter>& fields) {
  fields.Required("ShownAnchorPos", &DialogCharacter::ShownAnchorPos)
      .Required("HiddenAnchorPos", &DialogCharacter::HiddenAnchorPos)
      .Optional("ShowAnimationTime", &DialogCharacter::ShowAnimationTime)
      .Required("RTransform", &DialogCharacter::RTransform)
      .Optional("CharacterImage", &DialogCharacter::CharacterImage)
      .Optional("SkeletalGraphic", &DialogCharacter::SkeletalGraphic);
}

void DialogCharacter::Enter(DialogSide side, DialogStyle style, const std::string& pose, Action callback) {
  AudioManager::Play(SLIDE_SOUND);
  Repose(pose, {});
  _side = side;
  _style = style;
  RTransform->SetLocalScale({static_cast<float>(side), 1, 1});
  // Needs _side set above. A HiddenAnchorPos.x of 300 becomes 300 * -1 = -300 on the left.
  RTransform->SetAnchoredPosition(OnItsSide(HiddenAnchorPos));
  MoveTo(ShownAnchorPos, std::move(callback));
}

void DialogCharacter::Exit(Action callback) {
  AudioManager::Play(SLIDE_SOUND);
  MoveTo(HiddenAnchorPos, std::move(callback));
}

void DialogCharacter::MoveTo(Vec2 position, Action arrived) {
  Kill();
  // Any other style jumps there in zero seconds.
  const float seconds = _style == DialogStyle::Slide ? ShowAnimationTime : 0;
  _tweener = Animate(RTransform)
                 .AnchoredMove(OnItsSide(position), seconds)
                 .Unscaled()
                 .OnComplete(std::move(arrived));
}

// The animator wins if both are set; with neither, just the callback runs.
void DialogCharacter::Repose(const std::string& pose, const Action& callback) {
  if (SkeletalGraphic) {
    SkeletalGraphic->PlayClip(pose, true);
  } else if (CharacterImage) {
    ZundSpriteManager::GetSpriteFromSpriteAtlas(*this, POSE_ATLAS, pose,
                                                [this](std::shared_ptr<Sprite> sprite) {
                                                  // A missing sprite leaves the former picture in
                                                  // place.
                                                  if (!sprite) return;
                                                  CharacterImage->SetSprite(std::move(sprite));
                                                  CharacterImage->SetNativeSize();
                                                });
  }
  Call(callback);
}

}  // namespace Zund
