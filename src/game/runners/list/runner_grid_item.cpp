/*
 * An owned runner's card is filled by Populate, which stores the runner, asks for its sprites and,
 * if the player has a record of it, shows level, tier and token progress. While enabled, the card
 * refills itself after level and tier changes. The locked card shows just an icon and keeps no
 * state. Both report the runner's name through the callback of their sprite group, which lets the
 * list wait for them.
 */
#include "game/runners/list/runner_grid_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/liveops/notifications/named_notification_dots.h"
#include "game/runners/info/runner_info_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/runners/widgets/tier_indicator.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {

REGISTER_TYPE(RunnerGridItem);
REGISTER_TYPE(RunnerLockedGridItem);

void RunnerGridItem::Describe(Fields<RunnerGridItem>& fields) {
  fields.Required("RunnerButton", &RunnerGridItem::RunnerButton)
      .Required("RunnerIcon", &RunnerGridItem::RunnerIcon)
      .Required("RarityBg", &RunnerGridItem::RarityBg)
      .Required("RarityBorder", &RunnerGridItem::RarityBorder)
      .Required("Type", &RunnerGridItem::Type)
      .Required("Tier", &RunnerGridItem::Tier)
      .Required("ArrowUp", &RunnerGridItem::ArrowUp)
      .Required("Tokens", &RunnerGridItem::Tokens)
      .Required("Level", &RunnerGridItem::Level)
      .Action("OpenInfo", &RunnerGridItem::OpenInfo);
}

void RunnerGridItem::OnEnable() {
  // The handler takes no runner name, so a filled card refreshes whichever runner has changed.
  ListenWhileEnabled(RunnersManager::OnLevelUp, &RunnerGridItem::UpdateDialog);
  ListenWhileEnabled(RunnersManager::OnTierUp, &RunnerGridItem::UpdateDialog);
}

void RunnerGridItem::UpdateDialog() {
  // A card without a runner has nothing to refresh. The empty callback keeps a refresh from
  // reporting to the list again, and the button becomes clickable whatever the first Populate
  // chose.
  if (_runnerModel) Populate(_runnerModel, _index, true, {});
}

void RunnerGridItem::Populate(std::shared_ptr<RunnerModel> runnerModel, int index, bool clickable,
                              RunnerReady onItemReady) {
  // The sprite callback reads these fields when it runs, not when it is made, so they must be set
  // before any sprite is requested.
  _onItemReady = std::move(onItemReady);
  _runnerModel = std::move(runnerModel);
  _index = index;
  RunnerButton->SetInteractable(clickable);
  NamedNotificationDot::RefreshAllIn(*GetNode());

  const SpriteGroup sprites{this, [this] { Call(_onItemReady, RunnerName()); }};
  RunnerSprites::Icon(RunnerIcon, *_runnerModel, sprites);
  RunnerSprites::Background(RarityBg, _runnerModel->Rarity, sprites);
  RunnerSprites::Type(Type, *_runnerModel, sprites);
  RunnerSprites::Frame(RarityBorder, _runnerModel->Rarity);
  if (const auto record = RunnersManager::Instance->GetRunnerUserModel(RunnerName())) ShowProgress(*record);
}

void RunnerGridItem::ShowProgress(const RunnerUserModel& record) {
  Tier->SetValue(record.Tier);
  Level->SetActive(true);
  Level->SetText(fmt::format("Lv.{}", record.Level));
  const auto levelPrice = RunnersManager::Instance->GetLevelUpCost(record.RunnerName);
  // No price for another level hides the arrow, just as too small a balance does.
  ArrowUp->SetActive(levelPrice && levelPrice->HasEnough());

  const auto tierPrice = RunnersManager::Instance->GetTierUpCost(record.RunnerName);
  Tokens->SetActive(tierPrice != nullptr);
  // Without a next tier the token bar is hidden, and there is no price to read below.
  if (!tierPrice) return;
  const int owned =
      PlayerManager::Instance->GetItemBalance(tierPrice->ItemName, GameModeManager::CurrentGameMode());
  Tokens->SetLabelValue(fmt::format("{}/{}", owned, tierPrice->Amount));
  Tokens->UpdateValues(owned, tierPrice->Amount, false, true);
}

void RunnerGridItem::OpenInfo() {
  // The lambda holds its own copies of the runner and index, so the dialog gets the tapped runner
  // even if the card is refilled before it opens.
  PanelsEvents::Show<RunnerInfoDialog>("RunnerInfoDialog", PanelBehavior::KeepActive,
                                       [runner = _runnerModel, index = _index](RunnerInfoDialog& dialog) {
                                         dialog.Populate(runner, index, true, true);
                                       });
}

void RunnerLockedGridItem::Describe(Fields<RunnerLockedGridItem>& fields) {
  fields.Required("RunnerIcon", &RunnerLockedGridItem::RunnerIcon);
}

void RunnerLockedGridItem::Populate(const RunnerModel& runner, RunnerReady onItemReady) {
  // The callback and name are captured by value because the card stores neither, and the sprites
  // may arrive after the references passed in have gone.
  RunnerSprites::Icon(RunnerIcon, runner,
                      {this, [onItemReady, name = runner.RunnerName] { Call(onItemReady, name); }});
}

}  // namespace Zund
