/*
 * Animates the bottom bar's buttons between their selected and deselected looks, and switches the
 * map button between its icon and its lock. Select and Deselect both go through AnimateTo, which
 * touches fade, place, scale, size and tint. The lock works through the active state instead, so a
 * map button can be animated and locked independently.
 */
#include "game/expeditions/bars/idle_scene_bottom_grid_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/localization/localization.h"

namespace Zund {
namespace {

constexpr float SELECTED_ICON_SCALE = 1.4f;
constexpr Vec2 SELECTED_GROWTH{0, 20};

}  // namespace

REGISTER_TYPE(IdleSceneBottomGridItem);
REGISTER_TYPE(IdleSceneBottomMapGridItem);

void IdleSceneBottomGridItem::Describe(Fields<IdleSceneBottomGridItem>& fields) {
  fields.Required("DialogName", &IdleSceneBottomGridItem::DialogName)
      .Required("Bg", &IdleSceneBottomGridItem::Bg)
      .Required("Text", &IdleSceneBottomGridItem::Text)
      .Required("Icon", &IdleSceneBottomGridItem::Icon)
      .Optional("SelectedPos", &IdleSceneBottomGridItem::SelectedPos)
      .Optional("DeselectedPos", &IdleSceneBottomGridItem::DeselectedPos);
}

void IdleSceneBottomGridItem::OnEnable() {
  ListenWhileEnabled(Localization::onLocalize, &IdleSceneBottomGridItem::EnableText);
}

// Being active does not make the caption visible: on a deselected button it is active but faded to
// 0.
void IdleSceneBottomGridItem::EnableText() { Text->SetActive(true); }

void IdleSceneBottomGridItem::Select() { AnimateTo(true); }

void IdleSceneBottomGridItem::Deselect() { AnimateTo(false); }

void IdleSceneBottomGridItem::AnimateTo(bool selected) {
  // Earlier tweens jump to their end first, so that two quick switches do not leave tweens with
  // opposite goals running on the same property.
  StopAnimations();
  Animate(Text).Fade(selected ? 1 : 0, ANIMATION_DURATION);
  Animate(Icon).AnchoredMove(selected ? SelectedPos : DeselectedPos, ANIMATION_DURATION);
  Animate(Icon).Scale(selected ? SELECTED_ICON_SCALE : 1, ANIMATION_DURATION);
  // The growth is 20 in height and none in width, so a selected button does not push into its
  // neighbours.
  Animate(Bg).SizeDelta(selected ? SELECTED_GROWTH : Vec2(0), ANIMATION_DURATION);
  Animate(Bg).Tint(selected ? Color::WHITE : SHADED_BACKGROUND_COLOR, ANIMATION_DURATION);
}

void IdleSceneBottomGridItem::StopAnimations() {
  Tweens::Complete(Text);
  Tweens::Complete(Icon);
  // The background is completed under two targets, its node and the image itself, so that neither
  // its size nor its tint is left running.
  Tweens::Complete(Bg->GetNode());
  Tweens::Complete(Bg);
}

void IdleSceneBottomMapGridItem::Describe(Fields<IdleSceneBottomMapGridItem>& fields) {
  fields.Base<IdleSceneBottomGridItem>().Required("Lock", &IdleSceneBottomMapGridItem::Lock);
}

void IdleSceneBottomMapGridItem::OnEnable() {
  // The lock depends on the player's maps and on a completed expedition, so it is worked out again
  // when either may have changed, and first when loading has supplied the data.
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &IdleSceneBottomMapGridItem::SetIcon);
  ListenWhileEnabled(ExpeditionsManager::OnExpeditionCompleted, &IdleSceneBottomMapGridItem::SetIcon);
  ListenWhileEnabled(PlayerManager::OnItemsAdded, &IdleSceneBottomMapGridItem::SetIcon);
}

void IdleSceneBottomMapGridItem::SetIcon() {
  const bool available = IdleSceneBottomDialog::IsMapUnlocked();
  // Icon and lock take opposite states from one value, so exactly one of them is active.
  Icon->SetActive(available);
  Lock->SetActive(!available);
  // Locked, it looks and feels like the bar's other locked buttons: a press does nothing, so nothing sinks.
  if (const Ref<Button> button = Get<Button>()) button->SetInteractable(available);
}

}  // namespace Zund
