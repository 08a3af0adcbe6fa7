/*
 * Fills one challenge's card, switches its look and passes its clicks on to the
 * ChallengeLadderDialog. Populate has to come first, because the button actions read the challenge
 * and star count that it stores. Select, Unselect, Complete and Lock all go through Arrange, which
 * puts the card into a plain open state before they add what sets them apart. The cover node
 * doubles as the locked state, so there is no separate flag to keep in step with it.
 */
#include "game/runs/ladder/challenge_ladder_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runs/cards/run_tooltip.h"
#include "game/runs/definitions/challenge_model.h"
#include "game/runs/definitions/run_modifier_models.h"
#include "game/runs/ladder/challenge_ladder_dialog.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/localization/localization.h"

namespace Zund {

namespace {

// Anchored positions of the parts that move when the card is selected or unselected.
struct Placement {
  Vec2 Background, Index, Modifiers, Stars;
};

// A selected card steps left to make room for its button.
constexpr Placement SELECTED{{-20.13f, 0}, {74.8f, 2.7f}, {258.601f, 2.42f}, {-266.51f, 2.42f}};
constexpr Placement UNSELECTED{{-2, 0}, {93.08f, 2.7f}, {277.451f, 2.42f}, {-74.91f, 0}};
constexpr float TOOLTIP_OFFSET = -60;
constexpr float LOCK_TOOLTIP_OFFSET = 60;

}  // namespace

REGISTER_TYPE(ChallengeLadderGridItem);

void ChallengeLadderGridItem::Describe(Fields<ChallengeLadderGridItem>& fields) {
  fields.Required("IndexLabel", &ChallengeLadderGridItem::IndexLabel)
      .Required("Background", &ChallengeLadderGridItem::Background)
      .Required("GoldenBackground", &ChallengeLadderGridItem::GoldenBackground)
      .Required("Cover", &ChallengeLadderGridItem::Cover)
      .Required("RunButton", &ChallengeLadderGridItem::RunButton)
      .Required("ModifiersContainer", &ChallengeLadderGridItem::ModifiersContainer)
      .Required("ModifiersDecorationsContainer", &ChallengeLadderGridItem::ModifiersDecorationsContainer)
      .Required("StarsContainer", &ChallengeLadderGridItem::StarsContainer)
      .Required("Stars", &ChallengeLadderGridItem::Stars)
      .Required("Monster", &ChallengeLadderGridItem::Monster)
      .Required("EnemyTeam", &ChallengeLadderGridItem::EnemyTeam)
      .Required("Traps", &ChallengeLadderGridItem::Traps)
      .Required("Modifiers", &ChallengeLadderGridItem::Modifiers)
      .Action("Click", &ChallengeLadderGridItem::Click)
      .Action("StartRun", &ChallengeLadderGridItem::StartRun)
      .Action("ShowModifierTooltip", &ChallengeLadderGridItem::ShowModifierTooltip);
}

void ChallengeLadderGridItem::UIDanger::Describe(Fields<UIDanger>& fields) {
  fields.Required("Icon", &UIDanger::Icon).Required("Background", &UIDanger::Background);
}

// Icon and Background are opposites: a danger that is absent shows its background in place of the
// icon.
void ChallengeLadderGridItem::UIDanger::SetEnabled(bool value) const {
  Icon->SetActive(value);
  Background->SetActive(!value);
}

void ChallengeLadderGridItem::Populate(std::shared_ptr<ChallengeModel> challenge, int stars) {
  _challenge = std::move(challenge);
  _currentStarsAmount = stars;
  IndexLabel->SetText(std::to_string(_challenge->Id));
  Monster.SetEnabled(_challenge->HasMonster);
  Traps.SetEnabled(_challenge->HasTraps);
  EnemyTeam.SetEnabled(_challenge->HasEnemyTeam);
  // With two stars, indices 0 and 1 light up, and index 2 stays unlit with the reward for star 2.
  for (int i = 0; i < Count(Stars); ++i)
    i < stars ? Stars[i].Unlock() : Stars[i].Lock(_challenge->RewardForStar(i));
  // A place without a modifier is hidden rather than cleared, so it has to be switched on again
  // when the card is filled with a challenge that uses it.
  for (int place = 0; place < Count(Modifiers); ++place) {
    const auto modifier = _challenge->ModifierAt(place);
    Modifiers[place]->SetActive(modifier != nullptr);
    if (modifier) ZundSpriteManager::Load(Modifiers[place], "RunModifiers", modifier->GetIconKey());
  }
}

// Sets back everything that Complete and Lock change, so a card can go from one look to another
// with nothing left over.
void ChallengeLadderGridItem::Arrange(bool selected) {
  const Placement& placement = selected ? SELECTED : UNSELECTED;
  Background->SetAnchoredPosition(placement.Background);
  IndexLabel->GetNode()->SetAnchoredPosition(placement.Index);
  ModifiersContainer->SetAnchoredPosition(placement.Modifiers);
  StarsContainer->SetAnchoredPosition(placement.Stars);
  RunButton->SetActive(selected);
  Background->SetActive(true);
  GoldenBackground->SetActive(false);
  ModifiersDecorationsContainer->SetActive(true);
  Unlock();
}

void ChallengeLadderGridItem::Select() { Arrange(true); }

void ChallengeLadderGridItem::Unselect() { Arrange(false); }

void ChallengeLadderGridItem::Complete() {
  // Comes first, because Arrange turns the plain background and the decorations back on.
  Unselect();
  Background->SetActive(false);
  GoldenBackground->SetActive(true);
  ModifiersDecorationsContainer->SetActive(false);
}

void ChallengeLadderGridItem::Lock() {
  // Arrange ends by uncovering the card, so the cover can only go on after it.
  Unselect();
  Cover->SetActive(true);
}

void ChallengeLadderGridItem::Unlock() { Cover->SetActive(false); }

// A covered card is not chosen, and says what opens it.
void ChallengeLadderGridItem::Click() {
  if (Cover->IsActiveSelf()) {
    // The tooltip points at the lock picture under the cover, or at the cover itself if there is
    // no such node.
    const Ref<Node> lock = Cover->FindDeep("Lock");
    return ShowRunTooltip(Localization::Get("challenge_ladder_locked"), lock ? lock : Cover,
                          LOCK_TOOLTIP_OFFSET);
  }
  // A card with some stars but not all can still be selected, to earn the rest.
  if (_currentStarsAmount < ChallengeModel::MAX_STARS)
    ChallengeLadderDialog::Instance->SelectChallengeGI(this);
}

// Makes no check of its own: the run button shows only on a selected card, and the dialog decides
// whether the run can start.
void ChallengeLadderGridItem::StartRun() { ChallengeLadderDialog::Instance->StartChallenge(_challenge); }

// The index is a place in Modifiers, the same one Populate used, so the text matches the icon
// under it. A place without a modifier shows nothing.
void ChallengeLadderGridItem::ShowModifierTooltip(int index) {
  if (const auto modifier = _challenge->ModifierAt(index))
    ShowRunTooltip(modifier->GetLocalizedDescription(), Modifiers.at(index)->GetNode(), TOOLTIP_OFFSET);
}

}  // namespace Zund
