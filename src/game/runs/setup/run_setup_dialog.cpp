/*
 * Builds the team selection for one run and hands the chosen team to the run controller. Populate
 * returns the old cards to the shared pool, then makes the enemy team, the player's runner cards
 * and the slots. Taps change _slots through AddRunner and RemoveRunner, and RefreshTeam afterwards
 * brings the layout, figures, preview and run button into line. The slots are the one record of
 * the team: names, cards and sums are read back from them. Populate has to come first, since the
 * other methods rely on the run model and the slots it sets.
 */
#include "game/runs/setup/run_setup_dialog.h"

#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/cameras/team_camera.h"
#include "game/runs/cards/run_tooltip.h"
#include "game/runs/cards/team_picture.h"
#include "game/runs/definitions/run_modifier_models.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/general_zund_helper.h"
#include "game/shell/help/tooltip_button.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

namespace {

// Every expedition opens three slots; the fourth opens from expedition 2 and the fifth from
// expedition 5.
constexpr int FIRST_SLOTS = 3;
constexpr int FOURTH_SLOT_EXPEDITION = 2;
constexpr int FIFTH_SLOT_EXPEDITION = 5;
constexpr double TOTAL_DANGER_MULTIPLIER = 15;
constexpr float TOOLTIP_OFFSET = 50;

// The top section fades over this much scrolling, which ends at a depth that grows with the screen.
constexpr float FADE_LENGTH = 600;
constexpr Vec2 SCREEN_HEIGHTS{1920, 2436};
constexpr Vec2 FADE_DEPTHS{2200, 3400};
constexpr float LEAST_TOUCHABLE_ALPHA = 0.4f;

// Cards and slot pictures are borrowed from this shared pool and go back to it when they are
// replaced.
ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }

// By the run's own figures, without the player's modifiers or the enemy team.
int DangerOf(const RunModel& run) {
  const double traps = run.HasTraps ? run.TrapDamage / run.TrapDistanceInterval : 0;
  const double monster = run.HasMonster ? run.MonsterDamage / run.MonsterDamageInterval : 0;
  return TruncateToInt((traps + monster) * TOTAL_DANGER_MULTIPLIER);
}

}  // namespace

REGISTER_TYPE(RunSetupDialog);

// The Optional texts are the ones tested for null before use; the Required fields are used without
// a test. Keep the two in step when changing either.
void RunSetupDialog::Describe(Fields<RunSetupDialog>& fields) {
  fields.Optional("RunNameText", &RunSetupDialog::RunNameText)
      .Optional("RunDurationText", &RunSetupDialog::RunDurationText)
      .Required("GoalMetersText", &RunSetupDialog::GoalMetersText)
      .Required("TotalDangerText", &RunSetupDialog::TotalDangerText)
      .Required("Modifiers", &RunSetupDialog::Modifiers)
      .Required("PlayerTeamRefs", &RunSetupDialog::PlayerTeamRefs)
      .Required("EnemyTeamRefs", &RunSetupDialog::EnemyTeamRefs)
      .Required("RunnersPoolContent", &RunSetupDialog::RunnersPoolContent)
      .Required("EnemySection", &RunSetupDialog::EnemySection)
      .Required("MonsterSection", &RunSetupDialog::MonsterSection)
      .Required("TrapsSection", &RunSetupDialog::TrapsSection)
      .Required("View3d", &RunSetupDialog::View3d)
      .Required("RunButton", &RunSetupDialog::RunButton)
      .Required("BottomSection", &RunSetupDialog::BottomSection)
      .Required("TopSection", &RunSetupDialog::TopSection)
      .Required("ScrollRect", &RunSetupDialog::ScrollRect)
      .Action("StartRun", &RunSetupDialog::StartRun)
      .Action("Back", &RunSetupDialog::Back)
      .Action("ShowModifierTooltip", &RunSetupDialog::ShowModifierTooltip);
}

void RunSetupDialog::TeamReferences::Describe(Fields<TeamReferences>& fields) {
  fields.Required("TeamNameText", &TeamReferences::TeamNameText)
      .Required("TeamSpeedText", &TeamReferences::TeamSpeedText)
      .Required("TeamHpText", &TeamReferences::TeamHpText)
      .Required("TeamCompositionContent", &TeamReferences::TeamCompositionContent)
      .Optional("TeamPowerText", &TeamReferences::TeamPowerText);
}

void RunSetupDialog::UIModifier::Describe(Fields<UIModifier>& fields) {
  fields.Required("Container", &UIModifier::Container)
      .Required("Icon", &UIModifier::Icon)
      .Required("Description", &UIModifier::Description);
}

void RunSetupDialog::OnEnable() {
  ListenWhileEnabled(ScrollRect->OnValueChanged, &RunSetupDialog::OnScrollRectValueChanged);
}

// The order matters. PopulateSlots looks its runners up among the cards that PopulatePool makes,
// and RefreshTeam scales the team's bars by the maxima found there.
void RunSetupDialog::Populate(std::shared_ptr<RunModel> run) {
  _runModel = std::move(run);
  // A drag still under way refers to positions and slots of the cards that are about to be pooled.
  _drag.reset();
  // The steps below append to these three lists, so the cards of the previous run have to leave
  // first.
  Pool().PoolAll(_slots);
  Pool().PoolAll(_runnersPool);
  Pool().PoolAll(_enemyTeamComposition);

  PopulateRunFacts();
  PopulateModifiers();
  PopulateEnemyTeam();
  PopulatePool();
  PopulateSlots();
  BottomSection->Rebuild();
  RunnersPoolContent->Rebuild();
  RefreshTeam();
  ShowTeamPicture(*View3d, TeamType::PLAYER);
  PlayerTeamCamera::Instance->SetTeamSelectionCamera(true);
}

void RunSetupDialog::PopulateRunFacts() {
  const RunModel& run = *_runModel;
  if (RunNameText) RunNameText->SetText(Localization::Get(run.Title));
  GoalMetersText->SetText(fmt::format("{}\n{}m", Localization::Get("SurviveFor"),
                                      FormatHelper::FormatNumber(run.TargetMeters, "Idle")));
  TotalDangerText->SetText(fmt::format("{}: {}", Localization::Get("TotalDanger"), DangerOf(run)));
  TrapsSection->SetActive(run.HasTraps);
  MonsterSection->SetActive(run.HasMonster);
}

void RunSetupDialog::PopulateModifiers() {
  for (int place = 0; place < Count(Modifiers); ++place) {
    const auto modifier = _runModel->ModifierAt(place);
    const UIModifier& view = Modifiers[place];
    view.Container->SetActive(modifier != nullptr);
    // An unused place is merely hidden; its old text and icon stay until a modifier needs it.
    if (!modifier) continue;
    view.Description->SetText(Localization::Get(modifier->GetNameKey()));
    ZundSpriteManager::Load(view.Icon, "RunModifiers", modifier->GetIconKey());
  }
}

void RunSetupDialog::PopulateEnemyTeam() {
  EnemySection->SetActive(_runModel->HasEnemyTeam);
  if (!_runModel->HasEnemyTeam) return;
  LayoutGroup& row = *EnemyTeamRefs.TeamCompositionContent;
  for (const auto& enemy : _runModel->EnemyRunners()) {
    // An enemy whose runner has no model is left out, because its card could not be filled. It
    // then counts for nothing in the team's figures either.
    if (RunnersManager::Instance->GetRunnerModel(enemy->RunnerName))
      _enemyTeamComposition.push_back(MakeCard("EnemyRunRunnerGridItem", row, enemy, TeamType::ENEMY));
  }
  row.Rebuild();
  ShowTeamFigures(EnemyTeamRefs, TeamType::ENEMY);
}

void RunSetupDialog::PopulatePool() {
  // Sorted as a copy, which leaves the roster's own order alone. The highest levels come first,
  // and runners of equal level keep their roster order.
  UserRunnerList runners = RunnersManager::Instance->UserRunners;
  std::ranges::stable_sort(runners, std::greater(), &RunnerUserModel::Level);
  _maxHpInRunnersPool = _maxSpeedInRunnersPool = 0;
  for (const auto& runner : runners) {
    const auto card = MakeCard("RunRunnerGridItem", *RunnersPoolContent, runner, TeamType::PLAYER);
    _maxHpInRunnersPool = std::max(_maxHpInRunnersPool, card->HP());
    _maxSpeedInRunnersPool = std::max(_maxSpeedInRunnersPool, card->Speed());
    _runnersPool.push_back(card);
  }
  // Must wait until the loop is done, as the maxima are not final before the last card.
  ShowRelativeBars(_runnersPool);
}

// A saved name that is unknown, repeated or locked out of this run leaves its slot free.
void RunSetupDialog::PopulateSlots() {
  PlayerTeamRefs.TeamNameText->SetText("Your Team");
  // Needed before the first MakeVacantSlot, which uses the count to choose between a free and a
  // closed slot.
  _unlockedSlotsCount = CountOpenSlots();
  // All five slots get a picture first, so that AddRunner below always has something to replace.
  for (int slot = 0; slot < SLOT_COUNT; ++slot) _slots.push_back(MakeVacantSlot(slot));

  const RunnersManager& roster = *RunnersManager::Instance;
  // A saved team longer than the open slots is cut off at the end.
  for (int slot = 0; slot < std::min(_unlockedSlotsCount, Count(roster.TeamRunners)); ++slot) {
    const std::string& name = roster.TeamRunners[slot];
    const Ref<RunRunnerGridItem> card = PoolCardOf(name);
    // SlotOf sees the runners placed earlier in this loop, which is how a repeated name is caught.
    // Saved names A, A, B put A in slot 0 and B in slot 2, with slot 1 left free.
    if (card && SlotOf(name) < 0 && !roster.IsRunnerLocked(*card->Model, *_runModel)) AddRunner(*card, slot);
  }
}

// The comparisons add 0 or 1 each: expedition 4 earns 3 + 1 + 0 = 4 slots. A run limit can lower
// this but not raise it, so a limit of 2 leaves 2 and a limit of 9 still leaves 4. With several
// limits the last one counts.
int RunSetupDialog::CountOpenSlots() const {
  const int expedition = ExpeditionsManager::Instance->CurrentExpedition;
  const int earned =
      FIRST_SLOTS + (expedition >= FOURTH_SLOT_EXPEDITION) + (expedition >= FIFTH_SLOT_EXPEDITION);
  const auto limits = _runModel->ModifiersOf<RunRunnersAmountRestrictionModifierModel>();
  return limits.empty() ? earned : std::clamp(limits.back()->MaxRunnersAmount, 0, earned);
}

// The card comes from the pool, so it is filled anew each time. The caller has to keep it in one
// of the lists that Populate returns to the pool.
Ref<RunRunnerGridItem> RunSetupDialog::MakeCard(const char* objectName, const LayoutGroup& parent,
                                                const std::shared_ptr<RunnerUserModel>& runner,
                                                TeamType team) const {
  const auto card = Pool().Take<RunRunnerGridItem>(objectName, parent.GetNode());
  card->PopulateRunner(RunnersManager::Instance->GetRunnerModel(runner->RunnerName), runner, team, _runModel);
  return card;
}

// The result depends on _unlockedSlotsCount. A closed slot has its tooltip set on each use,
// because a pooled one may still hold the reason of another slot.
Ref<Node> RunSetupDialog::MakeVacantSlot(int slot) const {
  const Ref<Node> row = PlayerTeamRefs.TeamCompositionContent->GetNode();
  if (slot < _unlockedSlotsCount) return Pool().Take("EmptyRunnerSlotGridItem", row);
  const Ref<Node> closed = Pool().Take("LockedRunnerSlotGridItem", row);
  closed->GetInChildren<TooltipButtonNotLocalizated>()->Text = ClosedSlotReason(slot);
  return closed;
}

// A slot that this run's size limit shuts stays shut in every expedition, so the limit is named.
std::string RunSetupDialog::ClosedSlotReason(int slot) const {
  const auto limits = _runModel->ModifiersOf<RunRunnersAmountRestrictionModifierModel>();
  // With a limit of 4 in expedition 1, slot 3 names expedition 2, since it will open there, while
  // slot 4 names the limit.
  if (!limits.empty() && slot >= limits.back()->MaxRunnersAmount) {
    const RunRunnersAmountRestrictionModifierModel& limit = *limits.back();
    return Localization::Format("locked_slot_modifier_tooltip", Localization::Get(limit.GetNameKey()),
                                limit.MaxRunnersAmount);
  }
  // At least three slots are earned, so without a limit in the way only slots 3 and 4 can get
  // here.
  const int opensAt = slot == FIRST_SLOTS ? FOURTH_SLOT_EXPEDITION : FIFTH_SLOT_EXPEDITION;
  return Localization::Format("locked_slot_tooltip", opensAt);
}

std::vector<std::string> RunSetupDialog::SlotNames() const {
  std::vector<std::string> names;
  for (int slot = 0; slot < _unlockedSlotsCount; ++slot) {
    const Ref<RunRunnerGridItem> card = _slots[slot]->Get<RunRunnerGridItem>();
    // A free slot holds no card and yields an empty name, which lets SlotOf("") find the first
    // free slot.
    names.push_back(card ? card->Model->RunnerName : "");
  }
  return names;
}

// Keeps slot order and skips free and closed slots, so a card's index here can be lower than its
// slot.
RunCards RunSetupDialog::TeamCards() const {
  RunCards cards;
  for (const Ref<Node>& slot : _slots) {
    if (const auto card = slot->Get<RunRunnerGridItem>()) cards.push_back(card);
  }
  return cards;
}

// The member pointer chooses the figure to add up. An empty team gives 0, which RefreshTeam has to
// allow for.
double RunSetupDialog::Sum(TeamType team, double (RunRunnerGridItem::*figure)() const) const {
  double sum = 0;
  for (const auto& card : team == TeamType::PLAYER ? TeamCards() : _enemyTeamComposition)
    sum += ((*card).*figure)();
  return sum;
}

// Searches the open slots only and is negative when the name is not among them.
int RunSetupDialog::SlotOf(const std::string& runnerName) const { return IndexOf(SlotNames(), runnerName); }

Ref<RunRunnerGridItem> RunSetupDialog::PoolCardOf(const std::string& runnerName) const {
  return FirstWhere(_runnersPool, [&](const auto& card) { return card->Model->RunnerName == runnerName; });
}

// The runner is found by name, so a tap on its pool card and one on its team card both take it
// out. With a full team, tapping another runner changes nothing.
void RunSetupDialog::OnGridItemClicked(const Ref<RunRunnerGridItem>& card) {
  // Adding or removing a card in mid-drag would shift the slots that the drag has recorded.
  if (_drag) return;
  if (const int slot = SlotOf(card->Model->RunnerName); slot >= 0) {
    RemoveRunner(slot);
  } else if (const int freeSlot = SlotOf(""); freeSlot >= 0) {
    AddRunner(*card, freeSlot);
    TeamPreview::PlayArrival(freeSlot);
  }
  RefreshTeam();
}

// Expects a slot without a runner, since the pool card of a replaced runner would stay selected.
// The new card is not yet in its place in the row; RefreshTeam sees to that.
void RunSetupDialog::AddRunner(RunRunnerGridItem& poolCard, int slot) {
  poolCard.Select();
  Pool().PoolObject(_slots[slot]);
  _slots[slot] = MakeCard("SelectedRunRunnerGridItem", *PlayerTeamRefs.TeamCompositionContent,
                          poolCard.UserModel, TeamType::PLAYER)
                     ->GetNode();
}

// The later slots close up.
void RunSetupDialog::RemoveRunner(int slot) {
  // The name must be read before the slot is erased, as it is the link back to the pool card.
  PoolCardOf(SlotNames()[slot])->Deselect();
  Pool().PoolObject(_slots[slot]);
  _slots.erase(_slots.begin() + slot);
  const int lastOpen = _unlockedSlotsCount - 1;
  // The freed slot goes behind the other open ones and before the closed ones, which keeps the
  // count at five. With four open, A B C free closed becomes B C free free closed when slot 0 is
  // removed.
  _slots.insert(_slots.begin() + lastOpen, MakeVacantSlot(lastOpen));
}

// To be called after every change to _slots, as nothing else updates the screen from them.
void RunSetupDialog::RefreshTeam() {
  // Moving each slot to the end in turn makes the order in the row follow _slots, wherever the
  // pool put new cards.
  for (const Ref<Node>& slot : _slots) slot->SetAsLastSibling();
  // Enabled first, so that the rebuild takes effect even if the layout was switched off before.
  PlayerTeamRefs.TeamCompositionContent->SetEnabled(true);
  PlayerTeamRefs.TeamCompositionContent->Rebuild();

  const RunCards team = TeamCards();
  ShowRelativeBars(team);
  ShowTeamFigures(PlayerTeamRefs, TeamType::PLAYER);
  RunButton->SetInteractable(!team.empty());
  _preview.Show(SlotNames());
  if (!RunDurationText) return;
  const double speed = GetTeamSpeed(TeamType::PLAYER);
  // The team's speed is the sum over its runners: 300 metres at a summed speed of 20 show as 15
  // seconds. An empty team shows zero instead of dividing by it.
  RunDurationText->SetText("<sprite=1> " +
                           FormatHelper::FormatTimer(speed > 0 ? _runModel->TargetMeters / speed : 0));
}

void RunSetupDialog::ShowTeamFigures(const TeamReferences& references, TeamType team) const {
  references.TeamHpText->SetText(FormatHelper::FormatNumber(GetTeamHp(team), "Idle"));
  references.TeamSpeedText->SetText(FormatHelper::FormatNumber(GetTeamSpeed(team), "Idle"));
  if (!references.TeamPowerText) return;
  references.TeamPowerText->SetText(
      fmt::format("<sprite=4> {}: {}", Localization::Get("TeamPower"), TruncateToInt(GetTeamPower(team))));
}

// Pool and team cards are measured against the same pool maxima, so a runner's bars have the same
// length in both places.
void RunSetupDialog::ShowRelativeBars(const RunCards& cards) const {
  for (const auto& card : cards) {
    card->SetRelativeHpBarValue(_maxHpInRunnersPool);
    card->SetRelativeSpeedBarValue(_maxSpeedInRunnersPool);
  }
}

void RunSetupDialog::OnScrollRectValueChanged(Vec2 position) {
  const float depth = GeneralZundHelper::Remap(SCREEN_HEIGHTS.x, SCREEN_HEIGHTS.y, FADE_DEPTHS.x,
                                               FADE_DEPTHS.y, Screen::Size().y, true);
  // The vertical position is 1 at the top, where nothing has been scrolled, and falls towards 0 at
  // the bottom.
  const float scrolled = (1 - position.y) * ScrollRect->GetContent()->Size().y;
  // On a screen 1920 high the depth is 2200, so the section is opaque up to 1600, half faded at
  // 1900 and gone at 2200.
  TopSection->SetAlpha(1 - InverseLerp(depth - FADE_LENGTH, depth, scrolled));
  // Touches pass through before the section is quite invisible, in that example from 1960 on, so
  // that it does not cover the cards scrolled beneath it.
  TopSection->SetBlocksTouches(TopSection->Alpha() > LEAST_TOUCHABLE_ALPHA);
}

void RunSetupDialog::StartRun() {
  UserRunnerList team;
  // Inserting at the front reverses the slots: A B C becomes C B A, the order with the leader
  // first that StartRunWith expects.
  for (const auto& card : TeamCards()) team.insert(team.begin(), card->UserModel);
  StartRunWith(team);
}

void RunSetupDialog::StartRunWith(const UserRunnerList& team) {
  // The state check makes a second tap harmless once the race has begun. An empty team is refused
  // here too, as callers can pass one without using the button.
  if (team.empty() || RunController::Instance->State() != RunState::PREPARATIION) return;
  _preview.Clear();
  RunnersManager::Instance->SaveTeam(team);
  RunController::Instance->StartRun(team);
}

void RunSetupDialog::Back() {
  if (RunController::Instance->State() != RunState::PREPARATIION) return;
  // The preview and the panel stay until the controller has left the run and calls back.
  RunController::Instance->ExitRun(Guard([this] {
    _preview.Clear();
    PanelsEvents::Back(RUN_PANELS);
  }));
}

void RunSetupDialog::ShowModifierTooltip(int index) {
  // The index is the same place that PopulateModifiers filled, and a place without a modifier
  // shows no tooltip.
  if (const auto modifier = _runModel->ModifierAt(index))
    ShowRunTooltip(modifier->GetLocalizedDescription(), Modifiers.at(index).Container, TOOLTIP_OFFSET);
}

}  // namespace Zund
