/*
 * Fills the map's quest icons and the entries for quest items. A quest icon keeps its quest's id
 * and passes presses on to MapDialog, which knows whose bubble is open.
 */
#include "game/expeditions/quests/quest_grid_items.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/expeditions/map/map_dialog.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {

REGISTER_TYPE(QuestGridItem);
REGISTER_TYPE(QuestItemGridItem);

void QuestGridItem::Describe(Fields<QuestGridItem>& fields) {
  fields.Required("Icon", &QuestGridItem::Icon)
      .Required("RT", &QuestGridItem::RT)
      .Action("OpenBubble", &QuestGridItem::OpenBubble)
      .Action("ShowBubble", &QuestGridItem::ShowBubble);
}

void QuestGridItem::Populate(int id) {
  _questId = id;
  // Hidden until the new sprite has loaded, so the icon of an earlier quest is not seen meanwhile.
  Icon->SetActive(false);
  ZundSpriteManager::Load(Icon, "Map", fmt::format("quest{}_complete", id), *this, [this] { Activate(); });
}

void QuestGridItem::Activate() { Icon->SetActive(true); }

void QuestGridItem::OpenBubble() { MapDialog::Instance->SwitchQuestBubble(_questId); }

// OpenBubble switches the bubble over, so it is called only when the wanted state differs: asking
// for an open bubble to open does nothing.
void QuestGridItem::ShowBubble(bool open) {
  if (open != MapDialog::Instance->IsBubbleOpenFor(_questId)) OpenBubble();
}

// Set silently so that the toggle does not report the change back as a press. An item without a
// toggle is left alone.
void QuestGridItem::ShowOpen(bool open) {
  if (const Ref<Toggle> toggle = Get<Toggle>()) toggle->SetOnSilently(open);
}

void QuestItemGridItem::Describe(Fields<QuestItemGridItem>& fields) {
  fields.Required("Icon", &QuestItemGridItem::Icon).Required("Amount", &QuestItemGridItem::Amount);
}

void QuestItemGridItem::Populate(const std::string& questItem, int amount) {
  Show(questItem, fmt::format("x{}", amount));
}

// Shows progress: 2 of 5 reads "2/5", where the other overload writes a plain amount of 3 as "x3".
void QuestItemGridItem::Populate(const std::string& questItem, int current, int total) {
  Show(questItem, fmt::format("{}/{}", current, total));
}

void QuestItemGridItem::Show(const std::string& questItem, const std::string& amount) {
  ZundSpriteManager::Load(Icon, "QuestItems", questItem);
  Amount->SetText(amount);
}

}  // namespace Zund
