#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/runners/scouting/scouting_models.h"
#include "game/shell/help/tooltip_button.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine
namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

class FamilyRunnerGridItem;
struct TransactionItemForDisplay;

// A runner type that a quest needs, ticked once a chosen runner has it. A tap names the type.
class RunnersScoutingQuestTypeGridItem final : public TooltipSource {
 public:
  static void Describe(Fields<RunnersScoutingQuestTypeGridItem>& fields);

  void Populate(RunnerType type);
  void SetCheckmark(bool shown) { Checkmark->SetActive(shown); }

  RunnerType Type{};

 private:
  std::string TooltipText() const override;

  Ref<Image> TypeIcon;
  Ref<Node> Checkmark;
};

// Chooses the runners to send on a scouting quest. A runner takes the highest open slot that its tier allows.
class RunnersScoutingQuestDialog final : public Component {
 public:
  static void Describe(Fields<RunnersScoutingQuestDialog>& fields);

  void Populate(std::shared_ptr<ScoutingQuestModel> questModel,
                const TransactionItemForDisplay& rewardForDisplay);

 private:
  struct Slot {
    int Tier;
    Ref<Node> Shown;
  };
  struct Cell {
    std::shared_ptr<RunnerModel> Runner;
    // An offered runner's own, and for a chosen one that of the slot it took.
    int Tier;
    Ref<FamilyRunnerGridItem> Shown;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Clear();
  void OfferRunners();
  Ref<FamilyRunnerGridItem> TakeCell(const std::shared_ptr<RunnerModel>& runner, const LayoutGroup& row);
  void RunnerGIClicked(const std::string& runnerName);
  void AddRunner(const Cell& offer);
  void RemoveRunner(const Cell& offer);
  void AddRequiredRunner(int tier);
  void Refresh();
  void OrderRequiredRunnersGI();
  // Whether a runner of that type is among those chosen.
  bool IsChosen(RunnerType type) const;
  bool UpdateTypeIndicators();
  std::string WhatIsMissing() const;
  void UpdateTicks(bool allTypesComplied);
  void Assign();
  void Close();
  void EverythingLoaded() { Content->SetActive(true); }

  Ref<Image> RewardBackground;
  Ref<Image> RewardFrame;
  Ref<Image> RewardIcon;
  Ref<Label> RewardAmountLabel;
  Ref<Label> RewardTitleLabel;
  Ref<Label> RewardDescriptionLabel;
  Ref<Label> RewardCaptionLabel;
  Ref<Node> Content;
  Ref<LayoutGroup> RequiredTypesContent;
  Ref<LayoutGroup> RequiredRunnersContent;
  Ref<LayoutGroup> RunnersPoolContent;
  Ref<Node> NoRunners;
  Ref<Label> ChooseLabel;
  Ref<Button> AssignButton;

  std::shared_ptr<ScoutingQuestModel> _questModel;
  // The open slots, highest tier first.
  std::vector<Slot> _requiredRunnersGI;
  std::vector<Cell> _selectedRunnersGI;
  std::vector<Cell> _runnersPool;
  std::vector<Ref<RunnersScoutingQuestTypeGridItem>> _typesGI;
};

}  // namespace Zund
