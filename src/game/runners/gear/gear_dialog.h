#pragma once

#include "game/runners/info/runner_info_tab.h"

namespace Zund {

class GearSlotGridItem;

// The gear tab of the runner info panel: the runner's four slots and its gear score. It follows every change
// of gear while it is enabled.
class GearDialog final : public RunnerInfoTab {
 public:
  static void Describe(Fields<GearDialog>& fields);

  // The group is kept for the refreshes that follow.
  void Populate(std::shared_ptr<RunnerModel> runner, SpriteGroup sprites);
  void ShowRunner(std::shared_ptr<RunnerModel> runner) override { Populate(std::move(runner), _sprites); }
  // Opens the sale dialog.
  void SellGear();

 private:
  void OnEnable() override;
  void UpdatePanel();

  Ref<Label> GearScore;
  // In the order of WORN_SLOTS.
  std::vector<Ref<GearSlotGridItem>> Slots;

  SpriteGroup _sprites;
};

}  // namespace Zund
