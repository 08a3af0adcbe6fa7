/*
 * Declares the race screen, which mirrors a race run elsewhere and keeps little state of its own:
 * the run, the chips on show and one timer. Populate is the way in, and the private handlers
 * follow the race from there.
 */
#pragma once

#include "game/runs/cards/run_runner_grid_item.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Button;
}

namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

class Buff;
class BuffGridItem;

// The screen of a race: each team's camera, progress, cards and buffs.
class RunDialog final : public Singleton<RunDialog> {
 public:
  static void Describe(Fields<RunDialog>& fields);

  // The run must not be null, and RunController must exist with its teams already set.
  void Populate(std::shared_ptr<RunModel> run);
  // Abandons a race that is still on, for the setup of the same run.
  void Back();
  double GetTeamHp() const;

  RunCards RunnerGridItems;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  bool CanLeave() const;
  void Arrange(bool hasEnemy);
  void LayOut();
  // Serves both teams. The cards passed in have to be those of the team named.
  void PopulateCards(const RunCards& cards, TeamType team) const;
  void ShowTeam(const RunCards& cards, Slider& goal, TeamType team, double meters) const;
  void DisableTeamContainerLayout();
  void OnPartyBuffActivated(const std::shared_ptr<Buff>& buff, TeamType team);
  void OnPartyBuffDeactivated(const std::shared_ptr<Buff>& buff, TeamType team);
  LayoutGroup& ChipRow(TeamType team) const;
  void OnSkillExecuted(const std::string& skillName, const std::string& runnerName, TeamType team);

  Ref<Label> TitleText, TeamLifeLabel;
  Ref<Button> BackButton;
  Ref<Slider> TeamPveGoalSlider, TeamPvpGoalSlider, EnemyGoalSlider;
  Ref<Node> PvpBarsContainer;
  std::vector<Ref<Node>> LockedSlotGridItems;
  Ref<Node> TeamContainer;
  Ref<LayoutGroup> TeamContainerLayout;
  // The rows of buff chips.
  Ref<LayoutGroup> GridItemsContainer, EnemyGridItemsContainer;
  Ref<Image> TeamSectionRawImage, EnemySectionRawImage;
  RunCards EnemyRunnerGridItems;
  Ref<Node> EnemySectionPanel;

  // Null until the first Populate. It is kept after the race, as the dialog can go on updating for
  // a moment.
  std::shared_ptr<RunModel> _currentRun;
  // The chips of both teams in one list; the row a chip hangs in tells the team.
  std::vector<Ref<BuffGridItem>> _chips;
  // Kept so that a new Arrange can stop the pending switch-off of the team's layout.
  RoutineHandle _layoutEnd;
};

}  // namespace Zund
