#pragma once

#include "game/runs/cards/run_runner_grid_item.h"
#include "game/runs/setup/team_preview.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Button;
class CanvasGroup;
class ScrollView;
}  // namespace Engine

namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

// The screen before a race: its goal and dangers, and the team, which the player fills by tapping cards and
// orders by dragging them. The runner of the last filled slot leads.
class RunSetupDialog final : public Singleton<RunSetupDialog> {
 public:
  static constexpr int SLOT_COUNT = 5;

  static void Describe(Fields<RunSetupDialog>& fields);

  // Starts from the team that ran last.
  void Populate(std::shared_ptr<RunModel> run);

  // The team

  // Takes the card's runner out of the team, or puts it into the first free slot.
  void OnGridItemClicked(const Ref<RunRunnerGridItem>& card);
  // The name in each open slot; empty for a free one.
  std::vector<std::string> SlotNames() const;
  double GetTeamHp(TeamType team) const { return Sum(team, &RunRunnerGridItem::HP); }
  double GetTeamSpeed(TeamType team) const { return Sum(team, &RunRunnerGridItem::Speed); }
  double GetTeamPower(TeamType team) const { return Sum(team, &RunRunnerGridItem::Power); }
  const RunCards& PoolCards() const { return _runnersPool; }

  // Dragging, among the slots that are filled without a gap from the first

  void OnGridItemBeginDrag(const Ref<RunRunnerGridItem>& card);
  void OnGridItemDrag(const Ref<RunRunnerGridItem>& card, Vec2 screenPoint);
  void OnGridItemEndDrag(const Ref<RunRunnerGridItem>& card);

  // Its buttons

  void StartRun();
  // Front runner first, whoever is in the slots.
  void StartRunWith(const UserRunnerList& team);
  void Back();
  void ShowModifierTooltip(int index);

  Ref<Button> RunButton;

 private:
  struct TeamReferences {
    static void Describe(Fields<TeamReferences>& fields);

    Ref<Label> TeamNameText, TeamSpeedText, TeamHpText, TeamPowerText;
    Ref<LayoutGroup> TeamCompositionContent;
  };

  struct UIModifier {
    static void Describe(Fields<UIModifier>& fields);

    Ref<Node> Container;
    Ref<Image> Icon;
    Ref<Label> Description;
  };

  struct Drag {
    int OriginalIndex = 0;
    // Of each card that takes part: where it stood, and the slot that it is making for.
    std::vector<float> StartPositions;
    std::vector<int> NewSlots;
  };

  void OnEnable() override;
  void OnUpdate() override;
  void OnScrollRectValueChanged(Vec2 position);

  void PopulateRunFacts();
  void PopulateModifiers();
  void PopulateEnemyTeam();
  void PopulatePool();
  void PopulateSlots();
  int CountOpenSlots() const;
  Ref<RunRunnerGridItem> MakeCard(const char* objectName, const LayoutGroup& parent,
                                  const std::shared_ptr<RunnerUserModel>& runner, TeamType team) const;
  Ref<Node> MakeVacantSlot(int slot) const;
  std::string ClosedSlotReason(int slot) const;

  RunCards TeamCards() const;
  double Sum(TeamType team, double (RunRunnerGridItem::*figure)() const) const;
  int SlotOf(const std::string& runnerName) const;
  Ref<RunRunnerGridItem> PoolCardOf(const std::string& runnerName) const;
  void AddRunner(RunRunnerGridItem& poolCard, int slot);
  void RemoveRunner(int slot);
  void RefreshTeam();
  void ShowTeamFigures(const TeamReferences& references, TeamType team) const;
  void ShowRelativeBars(const RunCards& cards) const;
  bool IsDragging(const Ref<RunRunnerGridItem>& card) const;

  Ref<Label> RunNameText, GoalMetersText, RunDurationText, TotalDangerText;
  std::vector<UIModifier> Modifiers;
  TeamReferences PlayerTeamRefs, EnemyTeamRefs;
  Ref<LayoutGroup> RunnersPoolContent, BottomSection;
  Ref<Node> EnemySection, MonsterSection, TrapsSection;
  Ref<Image> View3d;
  Ref<CanvasGroup> TopSection;
  Ref<ScrollView> ScrollRect;

  std::shared_ptr<RunModel> _runModel;
  // What each of the five slots shows: a runner's card, or the picture of a free or closed slot.
  std::vector<Ref<Node>> _slots;
  int _unlockedSlotsCount = 0;
  RunCards _enemyTeamComposition;
  RunCards _runnersPool;
  double _maxHpInRunnersPool = 0;
  double _maxSpeedInRunnersPool = 0;
  TeamPreview _preview;
  std::optional<Drag> _drag;
};

}  // namespace Zund
