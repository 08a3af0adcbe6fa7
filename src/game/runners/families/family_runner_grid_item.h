#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/shell/sprite_group.h"

namespace Zund {

class TierIndicator;

// A small runner cell with a tick, on a family's card or in a choice of runners.
class FamilyRunnerGridItem final : public Component {
 public:
  using Clicked = std::function<void(Ref<FamilyRunnerGridItem>, std::shared_ptr<RunnerModel>)>;

  static void Describe(Fields<FamilyRunnerGridItem>& fields);

  // `valid` shows the tick.
  void Populate(std::shared_ptr<RunnerModel> runnerModel, bool valid, const SpriteGroup& sprites,
                Clicked buttonClickCallback = {});
  // In a choice of runners the tick would mean that the runner fits an open place, and would be read as
  // chosen, which is what the cover says. There the tick stays hidden, and a runner that does not fit, as one
  // that fits no open place and so cannot be chosen, is dimmed unless it is chosen already.
  void ShowFit(bool fits);
  const std::string& RunnerName() const { return Model->RunnerName; }
  void ButtonClick();

  Ref<Node> Tick;
  // Optional; Populate hides them.
  Ref<Node> SelectionCover;
  Ref<Node> Dim;
  std::shared_ptr<RunnerModel> Model;

 private:
  Ref<Image> RunnerIcon;
  Ref<Image> RarityBg;
  Ref<Image> RarityBorder;
  Ref<Image> Type;
  Ref<TierIndicator> Tier;

  Clicked _buttonClickCallback;
};

}  // namespace Zund
