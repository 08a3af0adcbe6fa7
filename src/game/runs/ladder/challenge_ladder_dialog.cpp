/*
 * Fills the challenge ladder: tabs for the themes, cards for the chosen theme, and the daily and
 * star rewards. Populate rebuilds it all from ExpeditionsManager and the player's counters, and
 * choosing another theme simply runs it again. The chosen theme outlives a rebuild, while tabs,
 * cards and the selected card do not. Tabs, cards and the notice about later challenges are
 * borrowed from the interface pool and returned at the start of the next rebuild.
 */
#include "game/runs/ladder/challenge_ladder_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/runners/roster/runner_model.h"
#include "game/runs/cards/run_tooltip.h"
#include "game/runs/ladder/challenge_ladder_grid_item.h"
#include "game/runs/ladder/scenario_tabs.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

namespace {

// Arrange counts in whole cards, so this has to match how many fit in the scroll view.
constexpr int CARDS_IN_VIEW = 4;
constexpr int CARDS_ABOVE_SELECTED = 2;
constexpr float MUSIC_FADE_SECONDS = 3;
constexpr float TOOLTIP_OFFSET = 60;

ObjectPool& Pool() { return *MainCanvas::Instance->UIPool; }

int GetCounter(const std::string& key) {
  return PlayerManager::Instance->GetCounter(key, GameModeManager::CurrentGameMode());
}

// A challenge of the current expedition already counts as within reach.
bool IsWithinReach(const ChallengeModel& challenge) {
  return challenge.Expedition <= ExpeditionsManager::Instance->CurrentExpedition;
}

}  // namespace

REGISTER_TYPE(ChallengeLadderDialog);

void ChallengeLadderDialog::Describe(Fields<ChallengeLadderDialog>& fields) {
  fields.Required("ChallengesContent", &ChallengeLadderDialog::ChallengesContent)
      .Required("ScenariosContent", &ChallengeLadderDialog::ScenariosContent)
      .Required("ScenarioPointer", &ChallengeLadderDialog::ScenarioPointer)
      .Required("ChallengesScrollRect", &ChallengeLadderDialog::ChallengesScrollRect)
      .Required("DailyRewardSlider", &ChallengeLadderDialog::DailyRewardSlider)
      .Required("DailyRewardCollectButton", &ChallengeLadderDialog::DailyRewardCollectButton)
      .Required("DailyRewardTitle", &ChallengeLadderDialog::DailyRewardTitle)
      .Required("GlobalRewardSlider", &ChallengeLadderDialog::GlobalRewardSlider)
      .Required("ChestImage", &ChallengeLadderDialog::ChestImage)
      .Action("CollectDailyReward", &ChallengeLadderDialog::CollectDailyReward)
      .Action("ShowchestTooltip", &ChallengeLadderDialog::ShowchestTooltip);
}

// It is filled before it shows, when layouts do not run.
void ChallengeLadderDialog::OnEnable() {
  ListenWhileEnabled(Get<PanelGameObject>()->OnPanelStartedShowing, &ChallengeLadderDialog::Arrange);
}

// The order matters: the tabs settle which theme is chosen, the cards are filled from that theme,
// and Arrange needs the cards and the selected one.
void ChallengeLadderDialog::Populate() {
  ClearAll();
  PopulateTabs();
  PopulateChallenges();
  Arrange();
  PopulateDailyReward(false);
  PopulateGlobalRewards();
}

void ChallengeLadderDialog::ClearAll() {
  // AddCard selects the first unfinished card only while nothing is selected, so an old selection
  // must not survive.
  _selectedItem = nullptr;
  Pool().PoolAll(_challengesGI);
  Pool().PoolAll(_scenariosGI);
  // Clears the member as it hands the notice back, so that the next ClearAll can't return the same
  // node twice. The member is null if the last theme had no later challenges.
  Pool().PoolObject(std::exchange(_emptyGIInstance, nullptr));
}

// A theme's first challenge decides whether its tab is covered.
void ChallengeLadderDialog::PopulateTabs() {
  for (const auto& challenge : ExpeditionsManager::Instance->ExpeditionChallenges) {
    // On the first showing no theme is chosen yet, so the first challenge's theme is taken.
    if (_scenarioSelected.empty()) _scenarioSelected = challenge->Theme;
    // Many challenges share a theme, and this keeps it to one tab each. It relies on ClearAll
    // having emptied the list.
    if (FirstWhere(_scenariosGI, [&](const auto& tab) { return tab->Scenario() == challenge->Theme; }))
      continue;
    const auto tab = Pool().Take<ChallengeLadderScenarioGridItem>("ChallengeLadderScenarioGridItem",
                                                                  ScenariosContent->GetNode());
    _scenariosGI.push_back(tab);
    tab->Populate(challenge->Theme);
    IsWithinReach(*challenge) ? tab->Unlock() : tab->Lock();
    const bool isChosen = challenge->Theme == _scenarioSelected;
    isChosen ? tab->Select() : tab->Unselect();
    if (isChosen) ScenarioPointer->TargetItem = tab;
  }
}

// Finds the lowest expedition that brings more challenges of the theme. With the current
// expedition at 2 and challenges at 5 and 4, the text names "Expedition_4". The flag picks the
// wording for a theme that has no card at all yet.
std::string ChallengeLadderDialog::WhenLaterOnesOpen(const std::string& theme, bool noneYet) {
  // Zero stands for none found yet, and at the end it gives an empty text.
  int first = 0;
  for (const auto& challenge : ExpeditionsManager::Instance->ExpeditionChallenges) {
    if (challenge->Theme != theme || IsWithinReach(*challenge)) continue;
    if (first == 0 || challenge->Expedition < first) first = challenge->Expedition;
  }
  if (first == 0) return {};
  return Localization::Format(noneYet ? "challenge_ladder_none_yet" : "challenge_ladder_later",
                              Localization::Get(fmt::format("Expedition_{}", first)));
}

void ChallengeLadderDialog::PopulateChallenges() {
  bool hasLaterOnes = false;
  // Stars of the previous card of this theme, not of the whole ladder. The list's order therefore
  // decides which challenge opens the next.
  int starsBefore = 0;
  for (const auto& challenge : ExpeditionsManager::Instance->ExpeditionChallenges) {
    if (challenge->Theme != _scenarioSelected) continue;
    // Later challenges get no card of their own. One notice after the loop stands for all of them.
    if (!IsWithinReach(*challenge)) {
      hasLaterOnes = true;
      continue;
    }
    const int stars = GetCounter(challenge->StarsCounter());
    // The challenge is open if its Id is below 2 or the one before it has at least one star.
    AddCard(challenge, stars, challenge->Id < 2 || starsBefore != 0);
    starsBefore = stars;
  }
  if (!hasLaterOnes) return;
  _emptyGIInstance = Pool().Take("EmptyChallengeLadderGridItem", ChallengesContent->GetNode());
  if (const auto text = _emptyGIInstance->FindDeep("Text"))
    text->Get<Label>()->SetText(WhenLaterOnesOpen(_scenarioSelected, _challengesGI.empty()));
}

// A finished card is marked complete, the first unfinished one is selected whatever isOpen says,
// and the rest are open or locked. With stars 1, 0, 0 on Ids 1 to 3, and more than 1 needed to
// finish, the first is selected, the second open and the third locked.
void ChallengeLadderDialog::AddCard(const std::shared_ptr<ChallengeModel>& challenge, int stars,
                                    bool isOpen) {
  const auto card =
      Pool().Take<ChallengeLadderGridItem>("ChallengeLadderGridItem", ChallengesContent->GetNode());
  _challengesGI.push_back(card);
  card->Populate(challenge, stars);
  if (stars >= ChallengeModel::MAX_STARS) return card->Complete();
  if (!_selectedItem) return SelectChallengeGI(card);
  isOpen ? card->Unselect() : card->Lock();
}

// Scrolls so that the selected card is third from the top.
void ChallengeLadderDialog::Arrange() {
  // Both rows must be laid out before the scroll position is set, as it depends on the height of
  // the content.
  ScenariosContent->Rebuild();
  ChallengesContent->Rebuild();
  const int steps = Count(_challengesGI) - CARDS_IN_VIEW;
  // With four cards or fewer there is nothing to scroll, and the division below would have no
  // valid divisor.
  if (steps <= 0) return;
  // With 10 cards there are 6 steps. The card at index 5 gives step 3 and position 0.5, where 1 is
  // the top. The clamp keeps the first and last cards from scrolling past the ends.
  const int step = std::clamp(IndexOf(_challengesGI, _selectedItem) - CARDS_ABOVE_SELECTED, 0, steps);
  ChallengesScrollRect->SetVerticalPosition(1 - static_cast<float>(step) / static_cast<float>(steps));
}

// The rebuild reads the theme from the member, so it has to be stored first.
void ChallengeLadderDialog::SetScenario(std::string scenario) {
  _scenarioSelected = std::move(scenario);
  Populate();
}

// Keeps one card selected at a time by releasing the old one before the new one is marked. The
// card must not be null.
void ChallengeLadderDialog::SelectChallengeGI(Ref<ChallengeLadderGridItem> card) {
  if (_selectedItem) _selectedItem->Unselect();
  _selectedItem = std::move(card);
  _selectedItem->Select();
}

void ChallengeLadderDialog::StartChallenge(std::shared_ptr<ChallengeModel> challenge) {
  // If runs are not enabled nothing happens at all, and the music plays on.
  if (!MainCanvas::Instance->RunEnabled()) return;
  AudioManager::StopWithFadeOut("trig_idlestate_loop", 0, MUSIC_FADE_SECONDS);
  ExpeditionsManager::Instance->StartChallenge(std::move(challenge));
}

// Compares what has gathered so far with the most that can gather. The level may be null, in which
// case the title names no amount and the bar gets a maximum of 0.
void ChallengeLadderDialog::PopulateDailyReward(bool animate) {
  ExpeditionsManager& ladder = *ExpeditionsManager::Instance;
  const auto& level = ladder.CurrentDailyRewardConfig();
  const int amount = ladder.GetDailyRewardsScrollsAvailable();
  // What the bar holds once its time has run, counted as the amount that it holds now is.
  const std::string most =
      level ? Localization::Format("reward_caption_amount",
                                   FormatHelper::FormatNumber(
                                       static_cast<int>(level->AcumulationMultiplier *
                                                        static_cast<float>(level->MaxAcumulationDuration)),
                                       "Idle"),
                                   RewardName("Currency", "soft"))
            : std::string();
  DailyRewardTitle->SetText(most.empty() ? Localization::Get("challenge_ladder_daily")
                                         : Localization::Format("challenge_ladder_daily_most", most));
  DailyRewardSlider->SetLabelValue(FormatHelper::FormatNumber(amount, "Idle"));
  // The bar moves by time, while its label shows the amount.
  DailyRewardSlider->UpdateValues(
      static_cast<double>(ladder.GetTimeElapsedSinceLastChallengeDailyRewardCollection()),
      level ? static_cast<double>(level->MaxAcumulationDuration) : 0, animate, true);
  // With nothing gathered there is nothing to collect, so the button is off.
  DailyRewardCollectButton->SetInteractable(amount > 0);
}

void ChallengeLadderDialog::CollectDailyReward() {
  // Refreshes the bar, with animation, only if something was collected. The slider's node is
  // passed along with the request.
  if (ExpeditionsManager::Instance->CollectDailyReward(DailyRewardSlider->GetNode()) > 0)
    PopulateDailyReward(true);
}

void ChallengeLadderDialog::PopulateGlobalRewards() {
  // Hides the chest and forgets its name first, so that leaving early below shows no old chest and
  // gives no tooltip.
  ChestImage->SetActive(false);
  _chestName.clear();
  const int stars = GetCounter(ChallengeModel::TOTAL_STARS_COUNTER);
  const auto milestone = ExpeditionsManager::Instance->GetCurrentChallengeGlobalReward(stars);
  // With no milestone left, the label shows the bare star count and the bar stands full at 1 of 1.
  if (!milestone) {
    GlobalRewardSlider->SetLabelValue(std::to_string(stars));
    return GlobalRewardSlider->UpdateValues(1, 1);
  }
  GlobalRewardSlider->SetLabelValue(fmt::format("{}/{}", stars, milestone->Stars));
  GlobalRewardSlider->UpdateValues(stars, milestone->Stars);
  // Only an item reward has a name. Any other kind leaves the name empty, which gives the common
  // chest's icon and no tooltip.
  if (const auto item = std::dynamic_pointer_cast<ZundItemTransaction>(milestone->Reward))
    _chestName = item->ItemName;
  // The "char_" part is dropped from the name, while "chest_" stays: "chest_rare" gives
  // "icons_chest_rare".
  const std::string key =
      "icons_" + (_chestName.empty() ? "chest_common" : Text::Replace(_chestName, "char_", ""));
  // The image is shown only once its sprite has loaded, so the previous picture doesn't appear
  // meanwhile.
  ZundSpriteManager::Load(ChestImage, "icons", key, *this, [this] { ChestImage->SetActive(true); });
}

void ChallengeLadderDialog::ShowchestTooltip() {
  if (_chestName.empty()) return;
  // The rarity is read from the item's name after "chest_" is removed. A name that matches no
  // rarity counts as COMMON.
  const RarityType rarity =
      EnumFromName<RarityType>(Text::Replace(_chestName, "chest_", "")).value_or(RarityType::COMMON);
  ShowRunTooltip(Localization::Format("challenge_ladder_chest_tooltip", Text::Lower(EnumName(rarity))),
                 ChestImage->GetNode(), TOOLTIP_OFFSET);
}

}  // namespace Zund
