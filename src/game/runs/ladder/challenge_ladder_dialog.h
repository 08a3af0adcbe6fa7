#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace Engine

namespace KolbrinSdk {
class LayoutGroup;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class ChallengeLadderGridItem;
class ChallengeLadderScenarioGridItem;
class ChallengeLadderScenarioGridItemPointer;
class ChallengeModel;

// The challenges, a tab for each theme, with the daily reward and the next milestone below them. Progress
// and rewards themselves belong to the ExpeditionsManager.
class ChallengeLadderDialog final : public Singleton<ChallengeLadderDialog> {
 public:
  static constexpr const char* PANEL = "ChallengeLadderDialog";

  static void Describe(Fields<ChallengeLadderDialog>& fields);

  // Selects the theme's first challenge that lacks a star. Each later one is open once the one before it
  // has a star.
  void Populate();
  void SetScenario(std::string scenario);
  void SelectChallengeGI(Ref<ChallengeLadderGridItem> card);
  Ref<ChallengeLadderGridItem> SelectedItem() const { return _selectedItem; }
  // When the next challenges of a theme open, by the name of their expedition; empty when none wait.
  // `noneYet` for a theme with none open so far.
  static std::string WhenLaterOnesOpen(const std::string& theme, bool noneYet);

  // Does nothing until the runs' assets have loaded.
  void StartChallenge(std::shared_ptr<ChallengeModel> challenge);
  void CollectDailyReward();
  void ShowchestTooltip();

 private:
  void OnEnable() override;
  void ClearAll();
  void PopulateTabs();
  void PopulateChallenges();
  void AddCard(const std::shared_ptr<ChallengeModel>& challenge, int stars, bool isOpen);
  void Arrange();
  void PopulateDailyReward(bool animate);
  void PopulateGlobalRewards();

  Ref<LayoutGroup> ChallengesContent, ScenariosContent;
  Ref<ChallengeLadderScenarioGridItemPointer> ScenarioPointer;
  Ref<ScrollView> ChallengesScrollRect;
  Ref<ProgressBar> DailyRewardSlider, GlobalRewardSlider;
  // The daily bar's name, which says how much it holds when full, as the star bar's label counts to its goal.
  Ref<Label> DailyRewardTitle;
  Ref<Button> DailyRewardCollectButton;
  Ref<Image> ChestImage;

  std::string _scenarioSelected;
  std::vector<Ref<ChallengeLadderScenarioGridItem>> _scenariosGI;
  std::vector<Ref<ChallengeLadderGridItem>> _challengesGI;
  Ref<ChallengeLadderGridItem> _selectedItem;
  // Stands for the theme's challenges of later expeditions.
  Ref<Node> _emptyGIInstance;
  // Empty unless the next milestone pays an item.
  std::string _chestName;
};

}  // namespace Zund
