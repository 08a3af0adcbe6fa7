/*
 * Runs the race screen by copying the state of RunController into cards, bars and labels. Populate
 * sets up the screen for one run and enables it, after which OnUpdate reads the race anew and
 * events add or remove buff chips and skill icons. The teams must be in RunController before
 * Populate, since the cards are filled from them. Chips and skill icons are borrowed from the
 * interface pool, and the chips are given back when their buff ends or the next run is filled in.
 */
#include "game/runs/hud/run_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/progression/tutorials/triggers/screen_triggers.h"
#include "game/runs/cameras/team_camera.h"
#include "game/runs/cards/team_picture.h"
#include "game/runs/hud/buff_grid_item.h"
#include "game/runs/hud/skill_indicator.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

namespace {

// Where the player's chip row and cards stand, as anchored positions. Arrange picks one of the two
// placements below by whether there is an enemy team.
struct Placement {
  Vec2 Chips;
  Vec2 Cards;
};

constexpr Placement ALONE{{13, -250}, {0, 63}};
constexpr Placement BELOW_THE_ENEMY{{0, -29.45f}, {0, 23.87f}};
// How long the team's layout stays on after Arrange before it is switched off.
constexpr float LAYOUT_SECONDS = 1;

ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }

}  // namespace

REGISTER_TYPE(RunDialog);

void RunDialog::Describe(Fields<RunDialog>& fields) {
  fields.Required("TitleText", &RunDialog::TitleText)
      .Required("TeamLifeLabel", &RunDialog::TeamLifeLabel)
      .Required("BackButton", &RunDialog::BackButton)
      .Required("TeamPveGoalSlider", &RunDialog::TeamPveGoalSlider)
      .Required("TeamPvpGoalSlider", &RunDialog::TeamPvpGoalSlider)
      .Required("EnemyGoalSlider", &RunDialog::EnemyGoalSlider)
      .Required("PvpBarsContainer", &RunDialog::PvpBarsContainer)

      .Required("RunnerGridItems", &RunDialog::RunnerGridItems)
      .Required("LockedSlotGridItems", &RunDialog::LockedSlotGridItems)
      .Required("TeamContainer", &RunDialog::TeamContainer)
      .Required("TeamContainerLayout", &RunDialog::TeamContainerLayout)
      .Required("GridItemsContainer", &RunDialog::GridItemsContainer)
      .Required("TeamSectionRawImage", &RunDialog::TeamSectionRawImage)
      .Required("EnemyRunnerGridItems", &RunDialog::EnemyRunnerGridItems)
      .Required("EnemyGridItemsContainer", &RunDialog::EnemyGridItemsContainer)
      .Required("EnemySectionPanel", &RunDialog::EnemySectionPanel)
      .Required("EnemySectionRawImage", &RunDialog::EnemySectionRawImage)
      .Action("Back", &RunDialog::Back);
}

// Stays disabled until Populate has set _currentRun, which OnUpdate reads without a null test.
void RunDialog::OnCreate() {
  Singleton::OnCreate();
  SetEnabled(false);
}

// Populate enables the dialog, so these events are heard from then on. Buff and skill events sent
// while it is disabled make no chip or icon.
void RunDialog::OnEnable() {
  ListenWhileEnabled(RunController::OnPartyBuffActivated, &RunDialog::OnPartyBuffActivated);
  ListenWhileEnabled(RunController::OnPartyBuffDeactivated, &RunDialog::OnPartyBuffDeactivated);
  ListenWhileEnabled(RunController::OnSkillExecuted, &RunDialog::OnSkillExecuted);
  ListenWhileEnabled(Get<PanelGameObject>()->OnPanelStartedShowing, &RunDialog::LayOut);
}

// It is filled before it shows, when layouts do not run and the pictures have no width yet.
void RunDialog::LayOut() {
  // The layouts go first because they give the pictures the size that the team pictures need.
  for (const Ref<LayoutGroup>& group : GetNode()->GetAllInChildren<LayoutGroup>()) group->Rebuild();
  ShowTeamPicture(*TeamSectionRawImage, TeamType::PLAYER);
  ShowTeamPicture(*EnemySectionRawImage, TeamType::ENEMY);
}

void RunDialog::Populate(std::shared_ptr<RunModel> run) {
  _currentRun = std::move(run);
  AnalyticsManager::TrackScreen("Run");
  // Chips of the last run may remain if it ended with buffs still on. They go back before new ones
  // can be added.
  Pool().PoolAll(_chips);
  TitleText->SetText(fmt::format("{}: {}m", Localization::Get(_currentRun->Title),
                                 FormatHelper::FormatNumber(_currentRun->TargetMeters, "Idle")));

  PopulateCards(RunnerGridItems, TeamType::PLAYER);
  PopulateCards(EnemyRunnerGridItems, TeamType::ENEMY);
  // A lock covers each place that the team doesn't fill: with 3 runners, slots 3 and 4 show it and
  // slots 0 to 2 don't.
  for (int slot = 0; slot < Count(LockedSlotGridItems); ++slot)
    LockedSlotGridItems[slot]->SetActive(slot >= Count(RunController::Instance->Team));
  Arrange(_currentRun->HasEnemyTeam);
  SetEnabled(true);
  // Fills the bars and labels at once, so the screen doesn't show the last run's values until the
  // next update.
  OnUpdate();
}

// Without an enemy there is one progress bar and no enemy panel. With one, the pair of bars and
// the panel replace it and the player's part moves.
void RunDialog::Arrange(bool hasEnemy) {
  PvpBarsContainer->SetActive(hasEnemy);
  TeamPveGoalSlider->SetActive(!hasEnemy);
  EnemySectionPanel->SetActive(hasEnemy);
  const Placement& placement = hasEnemy ? BELOW_THE_ENEMY : ALONE;
  GridItemsContainer->GetNode()->SetAnchoredPosition(placement.Chips);
  TeamContainer->SetAnchoredPosition(placement.Cards);
  TeamContainerLayout->SetEnabled(true);
  // Populate can run again within the second. The old timer would then switch the layout off too
  // early for the new run.
  _layoutEnd.Stop();
  _layoutEnd = After(LAYOUT_SECONDS, [this] { DisableTeamContainerLayout(); });
}

void RunDialog::DisableTeamContainerLayout() { TeamContainerLayout->SetEnabled(false); }

// Cards beyond the team's size are hidden, and runners beyond the number of cards get none. The
// hidden ones are not filled, so they may hold data of an earlier runner.
void RunDialog::PopulateCards(const RunCards& cards, TeamType team) const {
  const RunTeam& runners = RunController::Instance->TeamOf(team);
  for (int i = 0; i < Count(cards); ++i) {
    cards[i]->SetActive(i < Count(runners));
    if (i < Count(runners))
      cards[i]->PopulateRunner(runners[i]->RunnerModel, runners[i]->RunnerUserModel, team, _currentRun);
  }
}

void RunDialog::OnUpdate() {
  const RunController& race = *RunController::Instance;
  // The button and the chip rows are handled before the test for an empty team, so they stay right
  // even after the race has been cleared.
  BackButton->SetInteractable(CanLeave());
  // The chips are of a race that is on: its result covers the header and dims the rest, and a buff that
  // still ran at the line would hang by itself at the top of the result.
  const bool isRacing = race.State() == RunState::RUNNING;
  GridItemsContainer->GetNode()->SetActive(isRacing);
  EnemyGridItemsContainer->GetNode()->SetActive(isRacing);
  // It stays in view for a moment after its run has been left.
  if (race.Team.empty()) return;
  const bool hasEnemy = _currentRun->HasEnemyTeam;
  TeamLifeLabel->SetText("<sprite=3> Team Life: " + FormatHelper::FormatNumber(GetTeamHp(), "Idle"));
  // The player's progress goes to a different bar in a race against a team than in a race alone,
  // matching what Arrange shows.
  ShowTeam(RunnerGridItems, hasEnemy ? *TeamPvpGoalSlider : *TeamPveGoalSlider, TeamType::PLAYER,
           race.CurrentTeamMeters());
  if (hasEnemy)
    ShowTeam(EnemyRunnerGridItems, *EnemyGoalSlider, TeamType::ENEMY, race.CurrentEnemyTeamMeters());
}

// Goal, health and cooldown are passed on as shares: 250 of 1000 meters gives 0.25. Only places
// that have both a card and a runner are touched.
void RunDialog::ShowTeam(const RunCards& cards, Slider& goal, TeamType team, double meters) const {
  goal.SetValue(static_cast<float>(meters / _currentRun->TargetMeters));
  const RunTeam& runners = RunController::Instance->TeamOf(team);
  for (int i = 0; i < std::min(Count(cards), Count(runners)); ++i) {
    const RunRunnerModel& runner = *runners[i];
    cards[i]->SetHp(static_cast<float>(runner.Hp / runner.MaxHp),
                    FormatHelper::FormatNumber(runner.Hp, "Idle"));
    // The share of the cooldown that has passed, in game time: started at 100 with a length of 12,
    // it is 0.25 at 103. It isn't capped here, so it goes above 1 once the cooldown is over.
    cards[i]->SetKillCooldown(static_cast<float>(Time::Game() - runner.SkillCooldownStartTime) /
                              runner.SkillMaxCooldown);
  }
}

// Counts the player's team only. An empty team gives 0.
double RunDialog::GetTeamHp() const {
  double sum = 0;
  for (const auto& runner : RunController::Instance->Team) sum += runner->Hp;
  return sum;
}

LayoutGroup& RunDialog::ChipRow(TeamType team) const {
  return team == TeamType::PLAYER ? *GridItemsContainer : *EnemyGridItemsContainer;
}

// Each activation gets its own chip, even if a buff of the same type is already shown.
void RunDialog::OnPartyBuffActivated(const std::shared_ptr<Buff>& buff, TeamType team) {
  _chips.push_back(Pool().Take<BuffGridItem>("BuffGridItem", ChipRow(team).GetNode()));
  _chips.back()->Populate(buff);
  ChipRow(team).Rebuild();
}

void RunDialog::OnPartyBuffDeactivated(const std::shared_ptr<Buff>& buff, TeamType team) {
  // Compares the buff objects themselves, not their types, so of two speed buffs the one that
  // ended loses its chip.
  const Ref<BuffGridItem> chip =
      FirstWhere(_chips, [&](const auto& shown) { return shown->GetBuff() == buff; });
  // The buff may have no chip, for instance if it began while the dialog was disabled. There is
  // then nothing to give back.
  if (!RemoveFirst(_chips, chip)) return;
  Pool().PoolObject(chip);
  ChipRow(team).Rebuild();
}

// The icon is placed over the runner's node, so without one nothing is shown.
void RunDialog::OnSkillExecuted(const std::string& skillName, const std::string& runnerName, TeamType team) {
  const Ref<Node> anchor = RunController::Instance->GetVisualizationRunnerPositionTransform(runnerName, team);
  if (!anchor) return;
  const Ref<Node> picture =
      (team == TeamType::PLAYER ? TeamSectionRawImage : EnemySectionRawImage)->GetNode();
  // The sprite may arrive after this method has returned, so the callback keeps copies of the
  // picture, anchor and team. The indicator leaves the pool only once its sprite is there.
  ZundSpriteManager::GetSpriteFromSpriteAtlas(
      *this, "Skills", "icon_skill_" + skillName, [=](std::shared_ptr<Sprite> sprite) {
        Pool()
            .Take<SkillIndicator>("SkillIndicator", picture)
            ->Init(std::move(sprite), anchor, CameraOf(team)->Camera());
      });
}

// A race that a tutorial waits to see won is run to its end, so that the tutorial goes on from its result.
bool RunDialog::CanLeave() const {
  return RunController::Instance->State() == RunState::RUNNING && !OnRunWonTrigger::IsAwaited();
}

// Tests again, because the race may have ended since OnUpdate last set the button.
void RunDialog::Back() {
  if (CanLeave()) RunController::Instance->ReloadRun();
}

}  // namespace Zund
