/*
 * Shows one gear modifier as an icon, a localized name and its multiplier at the given level.
 */
#include "game/runners/gear/gear_stat_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/idle/modifiers/gear_modifiers.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"

namespace Zund {

REGISTER_TYPE(GearStatGridItem);

void GearStatGridItem::Describe(Fields<GearStatGridItem>& fields) {
  fields.Required("Icon", &GearStatGridItem::Icon)
      .Required("Text", &GearStatGridItem::Text)
      .Required("Value", &GearStatGridItem::Value);
}

// Nothing of the modifier or level is kept, so a cell must be populated again after an upgrade to
// show the new value.
void GearStatGridItem::Populate(const GearModifier& mod, int level, const SpriteGroup& sprites) {
  sprites.Load(Icon, "UI", mod.GetIconName());
  Text->SetText(Localization::Get(mod.GetLocalizationKey()));
  Value->SetText(FormatHelper::FormatNumber(mod.GetMultiplier(level), "Multiplier"));
}

}  // namespace Zund
