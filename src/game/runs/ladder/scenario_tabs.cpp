/*
 * Drives the ladder's theme tabs and the marker that follows the chosen one. A tab keeps the theme
 * given to Populate, and a click hands it to the dialog, while selecting a tab changes nothing but
 * its photo. The pointer looks up TargetItem at each late update, so changing the target is enough
 * to move it.
 */
#include "game/runs/ladder/scenario_tabs.h"

#include "engine/ui/image.h"
#include "game/runs/ladder/challenge_ladder_dialog.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {

namespace {

constexpr float TURN_SECONDS = 0.25f;
constexpr float UNSELECTED_TILT = 5;
constexpr float UNSELECTED_SCALE = 0.9f;

}  // namespace

REGISTER_TYPE(ChallengeLadderScenarioGridItem);
REGISTER_TYPE(ChallengeLadderScenarioGridItemPointer);

void ChallengeLadderScenarioGridItem::Describe(Fields<ChallengeLadderScenarioGridItem>& fields) {
  fields.Required("Icon", &ChallengeLadderScenarioGridItem::Icon)
      .Required("Cover", &ChallengeLadderScenarioGridItem::Cover)
      .Required("PhotoRT", &ChallengeLadderScenarioGridItem::PhotoRT)
      .Action("Click", &ChallengeLadderScenarioGridItem::Click);
}

void ChallengeLadderScenarioGridItem::Populate(const std::string& theme) {
  _scenario = theme;
  // The theme is part of the sprite's key: a theme "abc" loads "icon_challenge_abc".
  ZundSpriteManager::Load(Icon, "UI", "icon_challenge_" + theme);
}

void ChallengeLadderScenarioGridItem::Select() { TurnPhoto(0, 1); }

void ChallengeLadderScenarioGridItem::Unselect() { TurnPhoto(UNSELECTED_TILT, UNSELECTED_SCALE); }

void ChallengeLadderScenarioGridItem::TurnPhoto(float degrees, float scale) {
  // Ends a turn still under way, so that two tweens do not pull the photo towards different angles
  // and sizes.
  Tweens::Kill(PhotoRT);
  Animate(PhotoRT).LocalRotate({0, 0, degrees}, TURN_SECONDS);
  Animate(PhotoRT).Scale(scale, TURN_SECONDS);
}

// A locked theme's list says when its challenges open, so the tab needs no tooltip of its own.
void ChallengeLadderScenarioGridItem::Click() {
  // Choosing the theme fills the tabs anew, this one perhaps with another.
  const std::string theme = _scenario;
  ChallengeLadderDialog::Instance->SetScenario(theme);
}

void ChallengeLadderScenarioGridItemPointer::Describe(
    Fields<ChallengeLadderScenarioGridItemPointer>& fields) {
  fields.Required("BottomDecoImage", &ChallengeLadderScenarioGridItemPointer::BottomDecoImage);
}

void ChallengeLadderScenarioGridItemPointer::OnLateUpdate() {
  const Ref<Node> node = GetNode();
  if (TargetItem) {
    Vec3 position = node->LocalPosition();
    // Only x is taken over, so the marker keeps its own height. Local positions compare directly
    // because both nodes have the same parent.
    position.x = TargetItem->GetNode()->LocalPosition().x;
    node->SetLocalPosition(position);
  }
  // Nothing is reordered while the marker is already last, for example at index 4 of 5 children.
  if (node->SiblingIndex() == node->Parent()->ChildCount() - 1) return;
  // The decoration moves before the marker does, so the marker ends up last and the check above
  // holds next time.
  BottomDecoImage->SetAsLastSibling();
  node->SetAsLastSibling();
}

}  // namespace Zund
