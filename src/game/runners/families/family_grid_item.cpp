/*
 * Shows one level of a runner family and lets the player activate its bonus. Populate redraws the
 * whole card and keeps the family and level for the other methods. Through ShowRunners it fills
 * the slots and learns how many runners qualify, which together with the roster's progress decides
 * whether the button is enabled. Activate tells the roster, redraws the same level and, after a
 * delay, turns to the next.
 */
#include "game/runners/families/family_grid_item.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "game/runners/families/family_models.h"
#include "game/runners/families/family_runner_grid_item.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/button_look.h"
#include "game/runners/widgets/tier_indicator.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(FamilyGridItem);

namespace {

constexpr double ACTIVATED_SHOWN_SECONDS = 1.2;
constexpr float MARK_PUNCH = 0.25f;
constexpr float MARK_PUNCH_SECONDS = 0.4f;

}  // namespace

void FamilyGridItem::Describe(Fields<FamilyGridItem>& fields) {
  fields.Required("Title", &FamilyGridItem::Title)
      .Required("Level", &FamilyGridItem::Level)
      .Required("ObjectiveLabel", &FamilyGridItem::ObjectiveLabel)
      .Required("Bonus", &FamilyGridItem::Bonus)
      .Required("Stars", &FamilyGridItem::Stars)
      .Required("GridParent", &FamilyGridItem::GridParent)
      .Required("LeftArrow", &FamilyGridItem::LeftArrow)
      .Required("RightArrow", &FamilyGridItem::RightArrow)
      .Required("ActivateButton", &FamilyGridItem::ActivateButton)
      .Required("ActivateLabel", &FamilyGridItem::ActivateLabel)
      .Required("EnabledSprite", &FamilyGridItem::EnabledSprite)
      .Required("EnabledTextColor", &FamilyGridItem::EnabledTextColor)
      .Required("DisabledSprite", &FamilyGridItem::DisabledSprite)
      .Required("DisabledTextColor", &FamilyGridItem::DisabledTextColor)
      .Required("Activated", &FamilyGridItem::Activated)
      .Action("NextLevel", &FamilyGridItem::NextLevel)
      .Action("PrevLevel", &FamilyGridItem::PrevLevel)
      .Action("Activate", &FamilyGridItem::Activate);
}

void FamilyGridItem::Populate(std::shared_ptr<FamilyModel> familyModel, int level,
                              const SpriteGroup& sprites) {
  // The parameter is a copy, which is what lets Activate pass in _familyModel itself.
  _familyModel = std::move(familyModel);
  const int id = _familyModel->Id;
  const int lastLevel = Count(_familyModel->Levels) - 1;
  // Progress can lie past the last level once all are active: with 3 levels, 3 becomes 2. Levels
  // must not be empty, or the upper bound would be -1, below the lower one.
  _level = std::clamp(level, 0, lastLevel);
  const FamilyLevelModel& shown = _familyModel->Levels[_level];

  // Levels count from 0 in the code, but from 1 on the card and in the names of the bonus texts.
  Level->SetText(std::to_string(_level + 1));
  Title->SetText(Localization::Get(fmt::format("Family_title_{}", id)));
  ObjectiveLabel->SetText(Localization::Format(fmt::format("Family_objective_{}", id), shown.Amount));
  Bonus->SetText(Localization::Format(fmt::format("Family_bonus_{}_level_{}", id, _level + 1),
                                      shown.Bonus ? shown.Bonus->GetValue().ToText() : ""));
  Stars->SetValue(shown.Tier);
  RightArrow->SetActive(_level < lastLevel);
  LeftArrow->SetActive(_level > 0);

  const RunnersManager& roster = *RunnersManager::Instance;
  const bool completed = roster.IsFamilyLevelCompleted(id, _level);
  ActivateButton->SetActive(!completed);
  Activated->SetActive(completed);
  // The call also fills the grid, so it is made for completed levels too.
  const bool earned = ShowRunners(shown.Tier, sprites) >= shown.Amount;
  // Levels are activated in order. With progress at 1, a card turned to index 2 keeps its button
  // disabled, even if enough runners qualify.
  UpdateActivateButton(earned && _level == roster.GetFamilyProgress(id)->Level);
}

int FamilyGridItem::ShowRunners(int tier, const SpriteGroup& sprites) {
  const RunnersManager& roster = *RunnersManager::Instance;
  const auto tierOf = [&](const auto& runner) { return roster.GetRunnerUserModel(runner->RunnerName)->Tier; };
  RunnerList runners = _familyModel->Filter->GetRunners(roster.GetOwnedRunners());
  // Highest tier first, so that the limit on slots cannot cut off a runner who qualifies in favour
  // of one who does not. Equal tiers keep the roster's order.
  std::ranges::stable_sort(runners, std::greater(), tierOf);

  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  pool.PoolAll(_familyRunners);
  int counted = 0;
  for (int slot = 0; slot < FamilyLevelModel::MOST_RUNNERS; ++slot) {
    // Slots left over are filled with empty cells, so the grid always has MOST_RUNNERS of them.
    if (slot >= Count(runners)) {
      _familyRunners.push_back(pool.Take("EmptyFamilyRunnerGridItem", GridParent));
      _familyRunners.back()->GetInChildren<TierIndicator>()->SetValue(0);
      continue;
    }
    // Runners below the tier are shown but not counted: for tier 3, runners of tiers 5, 3 and 2
    // fill three slots and count as 2.
    const bool valid = tierOf(runners[slot]) >= tier;
    if (valid) ++counted;
    const auto cell = pool.Take<FamilyRunnerGridItem>("FamilyRunnerGridItem", GridParent);
    cell->Populate(runners[slot], valid, sprites);
    _familyRunners.push_back(cell->GetNode());
  }
  Layout::RebuildNow(*GridParent);
  return counted;
}

void FamilyGridItem::UpdateActivateButton(bool enabled) {
  SetButtonLook(*ActivateButton, *ActivateLabel, enabled, enabled ? EnabledSprite : DisabledSprite,
                enabled ? EnabledTextColor : DisabledTextColor);
}

void FamilyGridItem::Activate() {
  // Kept apart from _level, which may change before the timer below fires. If the player has
  // turned to another level by then, the card stays there.
  const int activated = _level;
  RunnersManager::Instance->ActivateFamilyBonus(_familyModel->Id, activated);
  AudioManager::Play("rank_up");
  // Has to follow the call to the roster, whose answer decides whether the button or the Activated
  // mark is shown. The mark is then animated.
  Populate(_familyModel, activated);
  Animate(Activated).PunchScale(Vec3(MARK_PUNCH), MARK_PUNCH_SECONDS, 0, 0);
  _turnToNext = AfterReal(ACTIVATED_SHOWN_SECONDS, [this, activated] {
    if (_level == activated) NextLevel();
  });
}

}  // namespace Zund
