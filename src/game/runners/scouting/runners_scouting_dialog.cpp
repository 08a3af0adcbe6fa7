/*
 * Runs the scouting tab, which joins the door game to the quest board. The game's active flag,
 * floor and bag are stored with the player, and Populate rebuilds the view from them, so it can
 * run again at any point. The current floor item reports each pick: an opened door leads to
 * UpdateBag, ShowChestBagged and NewFloor, a shut one to GameOver. GameOver pays the bag at once
 * and keeps the result for ShowChestReward, while the top bar holds the goods back until they are
 * shown or the tab closes. Quest actions go to the board, and the view is rebuilt after them.
 */
#include "game/runners/scouting/runners_scouting_dialog.h"

#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/progression/rewards/reward_flight.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/runners_scouting_bag.h"
#include "game/runners/scouting/runners_scouting_floor_section_grid_item.h"
#include "game/runners/scouting/runners_scouting_quest_grid_item.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

using Floor = RunnersScoutingFloorSectionGridItem;

// Degrees a second.
constexpr float REWARD_CHEST_GLOW_ROTATION_SPEED = -45;
// How far above the view the payout waits.
constexpr float PAYOUT_CLEARANCE = 100;

ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }
PlayerManager& Player() { return *PlayerManager::Instance; }

void ShowHint(const char* textKey, const Ref<Node>& at) {
  TooltipController::Instance->ShowTooltip(Localization::Get(textKey), at, {0, 50}, true, 300, 10);
}

// Puts one chest transaction for each entry into a single transaction, so the whole bag yields one
// result that the summary can show. A rarity that occurs twice is paid twice.
TransactionResultModel PayChests(const std::vector<int>& bag) {
  MultipleTransaction chests;
  for (const int rarity : bag)
    chests.Transactions.push_back(RewardsHelper::GetChestTransaction(static_cast<RarityType>(rarity)));
  return chests.ApplyTransaction("", true);
}

}  // namespace

REGISTER_TYPE(RunnersScoutingDialog);

void RunnersScoutingDialog::Describe(Fields<RunnersScoutingDialog>& fields) {
  using Tab = RunnersScoutingDialog;
  // BagCountLabel, ChestFlightLayer and GameOverFloorLabel may be missing from a layout, so code
  // that uses them has to check for null.
  fields.Required("QuestsContainer", &Tab::QuestsContainer)
      .Required("NoQuests", &Tab::NoQuests)
      .Required("RefreshListTimeLeftLabel", &Tab::RefreshListTimeLeftLabel)
      .Required("FloorContainer", &Tab::FloorContainer)
      .Required("KeysAmountLabel", &Tab::KeysAmountLabel)
      .Required("LuckLabel", &Tab::LuckLabel)
      .Required("ChestRewardFloorLabel", &Tab::ChestRewardFloorLabel)
      .Required("RewardBagIcon", &Tab::RewardBagIcon)
      .Optional("BagCountLabel", &Tab::BagCountLabel)
      .Optional("ChestFlightLayer", &Tab::ChestFlightLayer)
      .Required("GameOverPanel", &Tab::GameOverPanel)
      .Optional("GameOverFloorLabel", &Tab::GameOverFloorLabel)
      .Required("ChestRewardPanel", &Tab::ChestRewardPanel)
      .Required("ChestRewardPanelGlow", &Tab::ChestRewardPanelGlow)
      .Required("Background", &Tab::Background)
      .Required("BackgroundColumns", &Tab::BackgroundColumns)
      .Action("Explore", &Tab::Explore)
      .Action("OpenBag", &Tab::OpenBag)
      .Action("ShowChestReward", &Tab::ShowChestReward);
}

// Also runs after a quest has started or its reward has been shown, possibly in the middle of a
// door animation. That loses no progress, since the pick was stored before its animation began.
void RunnersScoutingDialog::Populate() {
  _initialized = true;
  // New quests are made only when none could be loaded. This comes first because the busy runners,
  // the cards and the timer below are all read from the board.
  if (!_board.LoadAssignedQuests()) _board.CreateAssignedQuests();
  RecalculateAlreadyAssignedRunners();
  UpdateGridItems();
  UpdateRefreshQuestsListTimer();

  // The slide and the floors are stopped before the view is rebuilt. A slide left running would go
  // on moving the background, and a floor's sequence would end by calling NewFloor and add a
  // second floor.
  _payoutSlide.Kill();
  for (const Ref<Floor>& floor : FloorContainer->GetAllInChildren<Floor>()) floor->GiveBack();
  if (Player().GetFlag(ScoutingKeys::ACTIVE, GameModeManager::CurrentGameMode(), true)) {
    ShowActiveGame();
  } else {
    ShowEndOfGame();
  }
  UpdateKeys();
  // Follows ShowEndOfGame, which clears the cached bag, so that the cache ends up matching what is
  // stored.
  UpdateBag();
  ShowBagCount(_bagContent.size());
  // The fraction is cut off, not rounded: a luck of 0.456 shows as 45%.
  LuckLabel->SetText(
      fmt::format("{}%", TruncateToInt(RunnersManager::Instance->GetPlayerScoutingLuck() * 100)));
}

void RunnersScoutingDialog::OnUpdate() {
  // Until Populate has loaded the quests, the timer must not run, as it could refresh a board that
  // is not set up.
  if (!_initialized) return;
  if (ChestRewardPanel->IsActiveSelf()) {
    // Scaled by the frame time, so a full turn takes 8 seconds at any frame rate.
    const Quat turn = AroundAxis(REWARD_CHEST_GLOW_ROTATION_SPEED * Time::Delta(), Axis::FORWARD);
    ChestRewardPanelGlow->SetRotation(turn * ChestRewardPanelGlow->Rotation());
  }
  // The quest popup pauses this while it is open, so that the list is not refreshed under the
  // quest it shows.
  if (!_pauseRefreshQuestListTimer) UpdateRefreshQuestsListTimer();
}

void RunnersScoutingDialog::Explore() {
  // Dropping a result that was not looked at loses no goods, since GameOver has already paid them.
  _chestRewardToShow.reset();
  Player().SetFlag(ScoutingKeys::ACTIVE, true, GameModeManager::CurrentGameMode());
  ShowActiveGame();
}

void RunnersScoutingDialog::ShowActiveGame() {
  InstantiateFloorGI();
  for (const Ref<Node>& node : {Background, BackgroundColumns, GameOverPanel, ChestRewardPanel})
    node->SetActive(false);
}

void RunnersScoutingDialog::InstantiateFloorGI() {
  // The floor is read from the stored counter, which the successful pick has already moved on, so
  // it is not counted up here as well.
  _currentFloor = Player().GetCounter(ScoutingKeys::FLOOR, GameModeManager::CurrentGameMode(), 1);
  _floorGridItem = Pool().Take<Floor>("ScoutingFloorSectionGridItem", FloorContainer);
  _floorGridItem->Populate(_currentFloor);
}

// SlideIn has to follow Populate, which unlocks the floor. The other way round, a door could be
// picked while the floor is still moving. The floor before it is not returned here, as it goes
// back to the pool after its own slide out.
void RunnersScoutingDialog::NewFloor() {
  InstantiateFloorGI();
  _floorGridItem->SlideIn();
}

void RunnersScoutingDialog::GameOver() {
  // Stored before the calls below, because ShowEndOfGame reads it and ResetGame sets the current
  // floor back to 1.
  Player().SetCounter(ScoutingKeys::FLOOR_REACHED, _currentFloor, GameModeManager::CurrentGameMode());
  // The bag is read before ResetGame empties it.
  const std::vector<int> bag = RunnersManager::Instance->GetScoutingBag();
  if (bag.empty()) {
    ShowEndOfGame();
  } else {
    ShowPayout();
    _chestRewardToShow = PayChests(bag);
    // Goods held back for an earlier payout are released before the map is overwritten, or the top
    // bar would never count them in.
    ReleaseWithheld();
    _withheld = RewardFlight::WithholdFromTopBar(*_chestRewardToShow);
  }
  ResetGame();
}

// Needs the floor that was just lost, so it must run before ResetGame.
void RunnersScoutingDialog::ShowPayout() {
  ChestRewardFloorLabel->SetText(Floor::Title(_currentFloor));
  GameOverPanel->SetActive(false);
  for (const Ref<Node>& node : {Background, BackgroundColumns, ChestRewardPanel}) node->SetActive(true);
  const float height = ChestRewardPanel->Size().y;
  // The panel and its background move together, so both are placed by the same function at every
  // step of the slide.
  const auto place = [this](float y) {
    ChestRewardPanel->SetAnchoredPosition({0, y});
    Background->SetAnchoredPosition({0, y});
  };
  // Puts both above the view right away, so that they are not seen at rest before the slide
  // starts.
  place(height + PAYOUT_CLEARANCE);
  _payoutSlide = AnimateValue(height + PAYOUT_CLEARANCE, 0, Floor::SlideInSeconds(height), place);
}

// Ends the stored game, so that a later Populate shows the end panel until the player explores
// again. The floor reached is left as it is, for the label on that panel.
void RunnersScoutingDialog::ResetGame() {
  _currentFloor = 1;
  RunnersManager::Instance->ResetScoutingBag();
  ShowBagCount(0);
  Player().SetFlag(ScoutingKeys::ACTIVE, false, GameModeManager::CurrentGameMode());
  Player().SetCounter(ScoutingKeys::FLOOR, 1, GameModeManager::CurrentGameMode());
}

void RunnersScoutingDialog::ShowChestReward() {
  // Taking the result out means that a second press finds none and goes to the end panel instead
  // of showing the same reward twice.
  const std::optional<TransactionResultModel> payout = std::exchange(_chestRewardToShow, std::nullopt);
  if (!payout) return ShowEndOfGame();
  // The presentation withholds the goods from here until it has shown them.
  ReleaseWithheld();
  RewardsHelper::ShowSummaryReward(*payout, Guard(&RunnersScoutingDialog::ShowEndOfGame));
}

void RunnersScoutingDialog::OnDisable() {
  _initialized = false;
  // A bag left unopened keeps its goods, which the counters show from now on.
  ReleaseWithheld();
}

// The map is emptied as it is released, so repeated calls do not release the same goods twice and
// callers need not check whether anything is held.
void RunnersScoutingDialog::ReleaseWithheld() { RewardFlight::ReleaseToTopBar(std::exchange(_withheld, {})); }

// Reached from Populate, from a game lost with an empty bag, and after the reward was shown, so it
// sets every panel itself and does not rely on what was visible before.
void RunnersScoutingDialog::ShowEndOfGame() {
  ReleaseWithheld();
  // The slide has to stop before the background is put back at 0 below, or its next step would
  // move it away again.
  _payoutSlide.Kill();
  _bagContent.clear();
  GameOverPanel->SetActive(true);
  // The floor on which the climb ended stays named, as the payout named it.
  if (GameOverFloorLabel) {
    const int reached =
        Player().GetCounter(ScoutingKeys::FLOOR_REACHED, GameModeManager::CurrentGameMode(), 0);
    // At 0 there is no floor to name, so the label is hidden.
    GameOverFloorLabel->SetActive(reached > 0);
    GameOverFloorLabel->SetText(Floor::Title(reached));
  }
  ChestRewardPanel->SetActive(false);
  BackgroundColumns->SetActive(false);
  Background->SetActive(true);
  Background->SetAnchoredPosition(Vec2(0));
}

void RunnersScoutingDialog::UpdateKeys() {
  KeysAmountLabel->SetText(std::to_string(
      Player().GetItemBalance(ScoutingKeys::DOOR_KEY_ITEM, GameModeManager::CurrentGameMode())));
}

void RunnersScoutingDialog::KeyConsumed() {
  Animate(KeysAmountLabel).PunchScale(Vec3(0.3f), 0.3f);
  UpdateKeys();
}

// Refreshes only the cached list. The number beside the bag waits for ShowChestBagged, when the
// flying chest has landed.
void RunnersScoutingDialog::UpdateBag() { _bagContent = RunnersManager::Instance->GetScoutingBag(); }

void RunnersScoutingDialog::ShowBagCount(size_t chests) {
  if (!BagCountLabel) return;
  BagCountLabel->SetActive(chests > 0);
  BagCountLabel->SetText(std::to_string(chests));
}

void RunnersScoutingDialog::OpenBag() {
  if (_bagContent.empty()) return ShowEmptyBagTooltip();
  // The popup's setup holds its own copy of the list, so it does not depend on this member, which
  // ShowEndOfGame clears.
  PanelsEvents::Show<RunnersScoutingBagPopupDialog>(
      "RunnersScoutingBagPopupDialog", PanelBehavior::KeepActive,
      [bag = _bagContent](auto& popup) { popup.Populate(bag); });
}

void RunnersScoutingDialog::ShowNotEnoughKeysTooltip() {
  ShowHint("not_enough_keys_scouting_tooltip", KeysAmountLabel->GetNode()->Parent());
}

void RunnersScoutingDialog::ShowEmptyBagTooltip() { ShowHint("empty_bag_scouting_tooltip", RewardBagIcon); }

void RunnersScoutingDialog::ShowChestBagged(RarityType rarity, float seconds) {
  ShowBagCount(_bagContent.size());
  // The fade is taken off the time, so that the note is fully gone after `seconds`. A time shorter
  // than the fade gives 0 and not a negative value.
  TooltipController::Instance->ShowTooltipBelow(
      Localization::Format("scouting_chest_bagged", ChestName(rarity)), RewardBagIcon->Parent(),
      std::max(seconds - TooltipController::FADE_SECONDS, 0.0f));
}

void RunnersScoutingDialog::UpdateGridItems() {
  Pool().PoolAll(_questsGI);
  for (const auto& quest : _board.Quests()) {
    _questsGI.push_back(Pool().Take<RunnersScoutingQuestGridItem>("RunnersScoutingQuestGridItem",
                                                                  QuestsContainer->GetNode()));
    _questsGI.back()->Populate(quest);
  }
  QuestsContainer->Rebuild();
  NoQuests->SetActive(_questsGI.empty());
}

// The time is read before the refresh, so the label still shows zero on that update and the new
// countdown starts with the next one.
void RunnersScoutingDialog::UpdateRefreshQuestsListTimer() {
  const int64_t secondsLeft = _board.SecondsUntilRefresh();
  if (secondsLeft == 0) {
    _board.RefreshQuestList();
    UpdateGridItems();
  }
  RefreshListTimeLeftLabel->SetText(FormatHelper::FormatTimer(secondsLeft));
}

void RunnersScoutingDialog::StartQuest(const ScoutingQuestModel& quest, std::vector<std::string> runners) {
  // If the board refuses the party, nothing is rebuilt. If it accepts, Populate also renews the
  // list of busy runners that the quest popup reads.
  if (_board.StartQuest(quest.Id, std::move(runners))) Populate();
}

void RunnersScoutingDialog::CompleteQuest(const ScoutingQuestModel& quest) {
  // Without a result nothing is shown and the cards stay as they are. With one, the rebuild waits
  // for the reward presentation to call back.
  std::optional<TransactionResultModel> result = _board.CompleteQuest(quest.Id);
  if (result) RewardsHelper::ShowChestReward(*result, Guard(&RunnersScoutingDialog::Populate), true);
}

}  // namespace Zund
