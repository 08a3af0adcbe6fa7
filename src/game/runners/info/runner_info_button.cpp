/*
 * Switches a priced button between a lit and an unlit look. The caller decides whether the price
 * can be paid and passes the finished cost text; text colour, arrow and pictures all follow from
 * that one flag.
 */
#include "game/runners/info/runner_info_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {

REGISTER_TYPE(RunnerInfoButton);

void RunnerInfoButton::Describe(Fields<RunnerInfoButton>& fields) {
  fields.Required("button", &RunnerInfoButton::button)
      .Required("ActiveImage", &RunnerInfoButton::ActiveImage)
      .Required("PressedImage", &RunnerInfoButton::PressedImage)
      .Required("DeactiveImage", &RunnerInfoButton::DeactiveImage)
      .Optional("Cost", &RunnerInfoButton::Cost)
      .Required("Label", &RunnerInfoButton::Label)
      .Required("ActiveColorText", &RunnerInfoButton::ActiveColorText)
      .Required("DeactiveColorText", &RunnerInfoButton::DeactiveColorText)
      .Required("Arrow", &RunnerInfoButton::Arrow);
}

void RunnerInfoButton::UpdateButton(bool active, std::string cost) {
  const Color textColor = active ? ActiveColorText : DeactiveColorText;
  // The cost label is an optional field; without it the text is dropped and the rest still
  // changes.
  if (Cost) {
    Cost->SetText(std::move(cost));
    Cost->SetColor(textColor);
  }
  Label->SetColor(textColor);
  Arrow->SetActive(active);
  ZundSpriteManager::Load(button->GetImage(), "UI", active ? ActiveImage : DeactiveImage);
  // While unlit, the pressed picture is DeactiveImage too, so a press does not change the picture.
  ZundSpriteManager::GetSpriteFromSpriteAtlas(
      *this, "UI", active ? PressedImage : DeactiveImage,
      [this](std::shared_ptr<Sprite> sprite) { button->SetStateSprites(std::move(sprite)); });
}

}  // namespace Zund
