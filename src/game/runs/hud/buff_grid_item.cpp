/*
 * Shows one team buff as a short text, an icon and a bar of the time left. Populate picks the text
 * and icon once from the buff's type, and OnUpdate then moves the bar. Both work on the buff
 * object held here, which also lets the owner find the chip again.
 */
#include "game/runs/hud/buff_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"

namespace Zund {

REGISTER_TYPE(BuffGridItem);

void BuffGridItem::Describe(Fields<BuffGridItem>& fields) {
  fields.Required("BuffShortDescriptionLabel", &BuffGridItem::BuffShortDescriptionLabel)
      .Required("BuffIcon", &BuffGridItem::BuffIcon)
      .Required("TimeRemainingSlider", &BuffGridItem::TimeRemainingSlider);
}

void BuffGridItem::Populate(std::shared_ptr<Buff> buff) {
  _buff = std::move(buff);
  // Chips come from a pool, so the bar may still stand where the last buff left it. A buff that
  // doesn't end by timer keeps this full bar.
  TimeRemainingSlider->SetValue(1);
  switch (_buff->Type) {
    case BuffType::SPEED: {
      // A signed share of the speed: a slow-down reads "-16%" under the burrs that cause it.
      const bool isSlower = _buff->Power < 0;
      // A negative number brings its own minus, so only the plus is added: a Power of 0.25 reads
      // "+25%". Zero also gets a plus.
      const std::string sign = isSlower ? "" : "+";
      return Show(sign + FormatHelper::FormatNumber(_buff->Power * 100, "Idle") + "%",
                  isSlower ? "Wild_Brisel" : "Speed_Boost");
    }
    case BuffType::INVULNERABILITY:
      return Show(Localization::Get("Invulnerable"), "Spotter");
    case BuffType::MONSTER_SPEED:
      return Show(Localization::Get("buff_monster_distracted"), "Distraction");
    default:
      return Show(Localization::Get("buff_faster"), "Speed_Boost");
  }
}

void BuffGridItem::Show(std::string text, const std::string& skillName) {
  BuffShortDescriptionLabel->SetText(std::move(text));
  ZundSpriteManager::Load(BuffIcon, "Skills", "icon_skill_" + skillName);
}

// The null test covers updates before the first Populate. With 3 of 12 seconds left the bar stands
// at 0.25.
void BuffGridItem::OnUpdate() {
  if (_buff && _buff->DeactivationType == BuffDeactivationType::TIMER)
    TimeRemainingSlider->SetValue(_buff->TimeRemaining() / _buff->Duration());
}

}  // namespace Zund
