/*
 * Populate hides the list, returns the old cards to the pool and takes a new one for each runner
 * in the roster, noting every name in a checklist. Each card's report comes to OnItemReady, which
 * strikes the name off and reveals the list when none is left.
 */
#include "game/runners/list/runners_dialog.h"

#include "engine/ui/layout.h"
#include "game/runners/list/runner_grid_item.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace Zund {

REGISTER_TYPE(RunnersDialog);

void RunnersDialog::Describe(Fields<RunnersDialog>& fields) {
  fields.Required("Content", &RunnersDialog::Content)
      .Required("UnlockedRunnersParent", &RunnersDialog::UnlockedRunnersParent)
      .Required("LockedRunnersParent", &RunnersDialog::LockedRunnersParent)
      .Required("LockedTitle", &RunnersDialog::LockedTitle);
}

void RunnersDialog::Populate() {
  Content->SetActive(false);
  AnalyticsManager::TrackScreen("Runners");
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  pool.PoolAll(_runners);

  const RunnersManager& roster = *RunnersManager::Instance;
  const RunnerReady ready = Guard(&RunnersDialog::OnItemReady);
  for (int index = 0; index < Count(roster.Runners); ++index) {
    // The index counts locked runners too: with the second of three locked, the owned cards get 0
    // and 2.
    const auto& runner = roster.Runners[index];
    // The name goes in before the card is filled, since a report that came first would leave it
    // waiting for good.
    _gridItemCheckList.insert(runner->RunnerName);
    if (roster.GetRunnerUserModel(runner->RunnerName)) {
      const auto card = pool.Take<RunnerGridItem>("RunnerGridItem", UnlockedRunnersParent);
      card->Populate(runner, index, true, ready);
      _runners.push_back(card->GetNode());
    } else {
      const auto card = pool.Take<RunnerLockedGridItem>("RunnerLockedGridItem", LockedRunnersParent);
      card->Populate(*runner, ready);
      _runners.push_back(card->GetNode());
    }
  }
  LockedTitle->SetActive(LockedRunnersParent->ChildCount() > 0);
}

void RunnersDialog::OnItemReady(const std::string& runnerName) {
  _gridItemCheckList.erase(runnerName);
  if (!_gridItemCheckList.empty()) return;
  Content->SetActive(true);
  // The layout is rebuilt once the content is active and its cards are filled.
  Layout::RebuildNow(*Content);
}

}  // namespace Zund
