#pragma once

#include "game/runners/roster/runner_model.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class TierIndicator;

// Tells that a card has its sprites. It may be empty.
using RunnerReady = std::function<void(const std::string& runnerName)>;

// A runner's card, with its level, tier and tokens. A tap opens the info panel.
class RunnerGridItem final : public Component {
 public:
  static void Describe(Fields<RunnerGridItem>& fields);

  // `index` is the runner's place in the roster.
  void Populate(std::shared_ptr<RunnerModel> runnerModel, int index, bool clickable, RunnerReady onItemReady);
  // Empty before the first Populate.
  std::string RunnerName() const { return _runnerModel ? _runnerModel->RunnerName : ""; }
  void OpenInfo();

 private:
  void OnEnable() override;
  void UpdateDialog();
  void ShowProgress(const RunnerUserModel& record);

  Ref<Button> RunnerButton;
  Ref<Image> RunnerIcon;
  Ref<Image> RarityBg;
  Ref<Image> RarityBorder;
  Ref<Image> Type;
  Ref<TierIndicator> Tier;
  Ref<Node> ArrowUp;
  Ref<ProgressBar> Tokens;
  Ref<Label> Level;

  std::shared_ptr<RunnerModel> _runnerModel;
  int _index = 0;
  RunnerReady _onItemReady;
};

// The silhouette of a runner that the player has yet to find.
class RunnerLockedGridItem final : public Component {
 public:
  static void Describe(Fields<RunnerLockedGridItem>& fields);

  void Populate(const RunnerModel& runner, RunnerReady onItemReady);

 private:
  Ref<Image> RunnerIcon;
};

}  // namespace Zund
