/*
 * Lets the player put together the party for a scouting quest. It keeps the open places, the
 * chosen runners and the offered runners as separate lists of pooled cells. A click moves a runner
 * into a place or out of it, so the open and chosen entries together match the number of stars
 * required. Refresh then works out the order, type checkmarks, fading, heading and Send button
 * from those lists, and must follow each change to them. Assign hands the names to the scouting
 * dialog, whose refresh timer stands still while the popup is open.
 */
#include "game/runners/scouting/runners_scouting_quest_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/families/family_runner_grid_item.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/runners_scouting_dialog.h"
#include "game/runners/scouting/runners_scouting_quest_grid_item.h"
#include "game/runners/scouting/scouting_party.h"
#include "game/runners/widgets/tier_indicator.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {
namespace {

using Popup = RunnersScoutingQuestDialog;

ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }

template <class Entries>
void PoolShown(Entries& entries) {
  // The list is emptied before its cells go back, so it holds no cell that the pool may hand out
  // again.
  for (const auto& entry : std::exchange(entries, {})) Pool().PoolObject(entry.Shown);
}

// Serves the offered and the chosen list alike, and returns the end of the list when the name is
// not in it.
template <class Entries>
auto FindRunner(Entries& entries, const std::string& name) {
  return std::ranges::find_if(entries,
                              [&name](const auto& entry) { return entry.Runner->RunnerName == name; });
}

}  // namespace

REGISTER_TYPE(RunnersScoutingQuestTypeGridItem);
REGISTER_TYPE(RunnersScoutingQuestDialog);

void RunnersScoutingQuestTypeGridItem::Describe(Fields<RunnersScoutingQuestTypeGridItem>& fields) {
  fields.Base<TooltipSource>()
      .Required("TypeIcon", &RunnersScoutingQuestTypeGridItem::TypeIcon)
      .Required("Checkmark", &RunnersScoutingQuestTypeGridItem::Checkmark);
}

void RunnersScoutingQuestTypeGridItem::Populate(RunnerType type) {
  Type = type;
  ZundSpriteManager::Load(TypeIcon, "Types", fmt::format("icon_type_{}", static_cast<int>(type)));
  // The item is pooled, so a checkmark from an earlier quest has to be cleared.
  SetCheckmark(false);
}

std::string RunnersScoutingQuestTypeGridItem::TooltipText() const {
  // The text key contains the enumerator's name, so renaming a runner type also changes the text
  // that is looked up.
  return Localization::Format("scouting_type_needed_tooltip", Localization::Get("type_" + EnumName(Type)));
}

void Popup::Describe(Fields<Popup>& fields) {
  fields.Required("RewardBackground", &Popup::RewardBackground)
      .Required("RewardFrame", &Popup::RewardFrame)
      .Required("RewardIcon", &Popup::RewardIcon)
      .Optional("RewardAmountLabel", &Popup::RewardAmountLabel)
      .Required("RewardTitleLabel", &Popup::RewardTitleLabel)
      .Required("RewardDescriptionLabel", &Popup::RewardDescriptionLabel)
      .Required("RewardCaptionLabel", &Popup::RewardCaptionLabel)
      .Required("Content", &Popup::Content)
      .Required("RequiredTypesContent", &Popup::RequiredTypesContent)
      .Required("RequiredRunnersContent", &Popup::RequiredRunnersContent)
      .Required("RunnersPoolContent", &Popup::RunnersPoolContent)
      .Required("NoRunners", &Popup::NoRunners)
      .Required("ChooseLabel", &Popup::ChooseLabel)
      .Required("AssignButton", &Popup::AssignButton)
      .Action("Assign", &Popup::Assign)
      .Action("Close", &Popup::Close);
}

void Popup::OnEnable() {
  // A refresh could replace the quest while the player is still choosing runners for it. The
  // dialog may be absent, so it is checked here and when the popup is disabled.
  if (RunnersScoutingDialog::Instance) RunnersScoutingDialog::Instance->PauseRefreshQuestListTimer();
}

void Popup::OnDisable() {
  if (RunnersScoutingDialog::Instance) RunnersScoutingDialog::Instance->UnpauseRefreshQuestListTimer();
}

void Popup::Populate(std::shared_ptr<ScoutingQuestModel> questModel,
                     const TransactionItemForDisplay& rewardForDisplay) {
  _questModel = std::move(questModel);
  LoadScoutingReward(rewardForDisplay, RewardBackground, RewardFrame, RewardIcon, *this,
                     [this] { EverythingLoaded(); });
  // As the quest's card shows it.
  if (RewardAmountLabel)
    RewardAmountLabel->SetText(
        FormatHelper::FormatNumber(rewardForDisplay.iAmount + rewardForDisplay.dAmount, "Idle"));
  RewardTitleLabel->SetText(Localization::Get(_questModel->TextKey("name")));
  RewardDescriptionLabel->SetText(Localization::Get(_questModel->TextKey("description")));
  RewardCaptionLabel->SetText(ScoutingRewardCaption(_questModel->Reward));
  // Cells of a quest shown earlier go back before new ones are taken, or both parties would be
  // mixed.
  Clear();
  for (const int type : _questModel->RequiredTypes) {
    _typesGI.push_back(Pool().Take<RunnersScoutingQuestTypeGridItem>("RunnersScoutingQuestTypeGridItem",
                                                                     RequiredTypesContent->GetNode()));
    _typesGI.back()->Populate(static_cast<RunnerType>(type));
  }
  RequiredTypesContent->Rebuild();
  // Makes one open place for each entry, repeats included. Their order does not matter yet, as
  // Refresh sorts them before the first click.
  for (const int tier : _questModel->RequiredStars) AddRequiredRunner(tier);
  OfferRunners();
  Refresh();
}

void Popup::Clear() {
  Pool().PoolAll(_typesGI);
  PoolShown(_requiredRunnersGI);
  PoolShown(_selectedRunnersGI);
  PoolShown(_runnersPool);
}

void Popup::OfferRunners() {
  const RunnersManager& roster = *RunnersManager::Instance;
  // Sorts a copy, so that the roster keeps its own order.
  UserRunnerList owned = roster.UserRunners;
  // The best runners come first: tier 3 at level 20 counts 320 and stands before tier 2 at level
  // 99 with 299. Runners with equal sums keep their roster order.
  std::ranges::stable_sort(owned, std::greater(),
                           [](const auto& runner) { return runner->Level + runner->Tier * 100; });
  for (const auto& runner : owned) {
    // Runners already on a quest are not offered. WhatIsMissing looks them up again to explain why
    // a type cannot be had.
    if (Contains(RunnersScoutingDialog::Instance->AlreadyAssignedRunners, runner->RunnerName)) continue;
    const auto model = roster.GetRunnerModel(runner->RunnerName);
    _runnersPool.push_back({model, runner->Tier, TakeCell(model, *RunnersPoolContent)});
  }
  RunnersPoolContent->Rebuild();
  NoRunners->SetActive(_runnersPool.empty());
}

// Used for both the offered row and the party row, so a click on a runner's cell in either one
// reaches the same handler. The handler keeps the name and not the cell, since cells go back to
// the pool.
Ref<FamilyRunnerGridItem> Popup::TakeCell(const std::shared_ptr<RunnerModel>& runner,
                                          const LayoutGroup& row) {
  const auto cell = Pool().Take<FamilyRunnerGridItem>("FamilyRunnerGridItem", row.GetNode());
  cell->Populate(runner, true, {this, [this] { EverythingLoaded(); }},
                 Guard([this, name = runner->RunnerName](auto&&...) { RunnerGIClicked(name); }));
  return cell;
}

void Popup::RunnerGIClicked(const std::string& runnerName) {
  // A chosen runner stays in the offered list and gets a second cell in the party, so the search
  // here finds her in both cases. The second search decides whether the click adds or removes her.
  const auto offer = FindRunner(_runnersPool, runnerName);
  if (offer == _runnersPool.end()) return;
  if (FindRunner(_selectedRunnersGI, runnerName) == _selectedRunnersGI.end()) {
    AddRunner(*offer);
  } else {
    RemoveRunner(*offer);
  }
  Refresh();
}

void Popup::AddRunner(const Cell& offer) {
  // The places are sorted from most stars to fewest, so the first that fits is the hardest one she
  // can fill. With places for 4, 3 and 1, a runner of tier 3 takes the 3 and leaves the 1 for
  // someone weaker.
  const auto slot =
      std::ranges::find_if(_requiredRunnersGI, [&](const Slot& open) { return open.Tier <= offer.Tier; });
  // No open place fits her stars, or the party is full, so the click changes nothing.
  if (slot == _requiredRunnersGI.end()) return;
  offer.Shown->SelectionCover->SetActive(true);
  // Stores the tier of the place and not her own, so that RemoveRunner can reopen the same
  // requirement.
  _selectedRunnersGI.push_back({offer.Runner, slot->Tier, TakeCell(offer.Runner, *RequiredRunnersContent)});
  Pool().PoolObject(slot->Shown);
  _requiredRunnersGI.erase(slot);
}

void Popup::RemoveRunner(const Cell& offer) {
  // The result is used unchecked, so this may be called only for a runner who is in the party, as
  // RunnerGIClicked makes sure.
  const auto choice = FindRunner(_selectedRunnersGI, offer.Runner->RunnerName);
  offer.Shown->SelectionCover->SetActive(false);
  Pool().PoolObject(choice->Shown);
  // Reopening the place changes the other list, so `choice` remains valid until it is erased last.
  AddRequiredRunner(choice->Tier);
  _selectedRunnersGI.erase(choice);
}

// Adds the place at the end, whatever its tier. AddRunner and UpdateTicks depend on sorted places,
// so Refresh has to run before either is used.
void Popup::AddRequiredRunner(int tier) {
  const Ref<Node> slot = Pool().Take("EmptyFamilyRunnerGridItem", RequiredRunnersContent->GetNode());
  slot->GetInChildren<TierIndicator>()->SetValue(tier);
  _requiredRunnersGI.push_back({tier, slot});
}

void Popup::Refresh() {
  // Sorting comes first because UpdateTicks takes the last place as the one with the lowest tier.
  OrderRequiredRunnersGI();
  const bool allTypesComplied = UpdateTypeIndicators();
  UpdateTicks(allTypesComplied);
  // Full places are not enough: a party that fills them but lacks a needed type cannot be sent.
  AssignButton->SetInteractable(allTypesComplied && _requiredRunnersGI.empty());
  ChooseLabel->SetText(WhatIsMissing());
}

// The heading over the offered runners says what the quest still needs, and, where the runners still offered
// cannot give it, what keeps it from being sent: a chosen runner in the place of a type that only she keeps
// out, runners of a type that are all away scouting or have too few stars, or too few free runners. Once the
// party is whole, it says that it can be sent.
std::string Popup::WhatIsMissing() const {
  const RunnersManager& roster = *RunnersManager::Instance;
  // Chosen runners are in this list too, as they stay in the offered one. The separate list of
  // choices tells which of them are taken, and for a place of which tier.
  std::vector<PartyRunner> free;
  for (const Cell& offer : _runnersPool) {
    free.push_back({offer.Runner->Type, offer.Tier, offer.Runner->RunnerName});
  }
  // Gathered from the whole roster, because busy runners were left out of the offered list.
  std::vector<PartyRunner> away;
  for (const auto& runner : roster.UserRunners) {
    if (!Contains(RunnersScoutingDialog::Instance->AlreadyAssignedRunners, runner->RunnerName)) continue;
    if (const auto model = roster.GetRunnerModel(runner->RunnerName))
      away.push_back({model->Type, runner->Tier, runner->RunnerName});
  }
  std::vector<PartyChoice> chosen;
  for (const Cell& choice : _selectedRunnersGI) {
    chosen.push_back({choice.Runner->RunnerName, choice.Tier});
  }
  std::vector<int> open;
  for (const Slot& slot : _requiredRunnersGI) open.push_back(slot.Tier);
  std::vector<RunnerType> types;
  for (const auto& needed : _typesGI) types.push_back(needed->Type);
  return PartyShortfall(free, away, chosen, open, _questModel->RequiredStars, types);
}

void Popup::OrderRequiredRunnersGI() {
  std::ranges::stable_sort(_requiredRunnersGI, std::greater(), &Slot::Tier);
  // Gives the open places the first positions in the row, ahead of the chosen runners who share
  // it.
  for (int i = 0; i < Count(_requiredRunnersGI); ++i) _requiredRunnersGI[i].Shown->SetSiblingIndex(i);
  RequiredRunnersContent->Rebuild();
}

bool Popup::IsChosen(RunnerType type) const {
  return std::ranges::any_of(_selectedRunnersGI,
                             [&](const Cell& choice) { return choice.Runner->Type == type; });
}

// One chosen runner covers every entry of her type, also if the quest lists it twice. A quest
// without required types counts as covered.
bool Popup::UpdateTypeIndicators() {
  bool allCovered = true;
  for (const auto& needed : _typesGI) {
    const bool covered = IsChosen(needed->Type);
    needed->SetCheckmark(covered);
    // The loop goes on after a missing type, so that each checkmark is brought up to date.
    allCovered &= covered;
  }
  return allCovered;
}

// A chosen runner's tick says that she counts towards sending the party: she brings a type that the quest
// needs, or the party has every type already. One of another type, in the place that a needed type must
// take, has none, so that the grey Send does not stand beside a party that all looks right.
//
// An offered runner is faded where she fits no open place, or where she would not help the party go: she
// brings none of the types still missing, and every open place is wanted for one of them. She can still be
// chosen, by her stars alone.
void Popup::UpdateTicks(bool allTypesComplied) {
  std::vector<RunnerType> missing;
  for (const auto& needed : _typesGI) {
    // A type listed twice is counted once, since one runner covers both entries. Counting it twice
    // would make the free places below look too few.
    if (!IsChosen(needed->Type) && !Contains(missing, needed->Type)) missing.push_back(needed->Type);
  }
  // With 3 open places and 2 missing types, one place can go to anyone. With 2 and 2, only runners
  // of the missing types still help.
  const bool roomForAnyType = Count(_requiredRunnersGI) > Count(missing);
  for (const Cell& offer : _runnersPool) {
    // The last place asks for the fewest stars, so a runner below it fits none. The check for an
    // empty list comes first because back() needs an entry, and with a full party every offer is
    // faded.
    const bool fitsAPlace = !_requiredRunnersGI.empty() && offer.Tier >= _requiredRunnersGI.back().Tier;
    offer.Shown->ShowFit(fitsAPlace && (roomForAnyType || Contains(missing, offer.Runner->Type)));
  }
  for (const Cell& choice : _selectedRunnersGI) {
    choice.Shown->Tick->SetActive(
        allTypesComplied || Contains(_questModel->RequiredTypes, static_cast<int>(choice.Runner->Type)));
  }
}

void Popup::Assign() {
  std::vector<std::string> runners;
  for (const Cell& choice : _selectedRunnersGI) runners.push_back(choice.Runner->RunnerName);
  // Switched off before the quest starts, so that a second press cannot send the party again while
  // the popup closes.
  AssignButton->SetInteractable(false);
  RunnersScoutingDialog::Instance->StartQuest(*_questModel, std::move(runners));
  // The popup closes whether or not the board accepted the party.
  Close();
}

void Popup::Close() { PanelsEvents::Back(0); }

}  // namespace Zund
