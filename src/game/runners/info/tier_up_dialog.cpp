/*
 * Populate sets a runner's present tier beside the next one, with level cap, coin multiplier and
 * power for each, and shows the tokens owned against the price. LoadSprites requests the pictures
 * for both sides in one group, whose callback uncovers the content. The name kept by Populate is
 * what the TierUp button later passes to the roster, which decides whether the step succeeds.
 */
#include "game/runners/info/tier_up_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/runners/widgets/tier_indicator.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {

REGISTER_TYPE(TierUpDialog);

void TierUpDialog::Describe(Fields<TierUpDialog>& fields) {
  fields.Required("Content", &TierUpDialog::Content)
      .Required("PrevRunnerIcon", &TierUpDialog::PrevRunnerIcon)
      .Required("PrevRunnerPortrait", &TierUpDialog::PrevRunnerPortrait)
      .Required("PrevRunnerBg", &TierUpDialog::PrevRunnerBg)
      .Required("AfterRunnerIcon", &TierUpDialog::AfterRunnerIcon)
      .Required("AfterRunnerPortrait", &TierUpDialog::AfterRunnerPortrait)
      .Required("AfterRunnerBg", &TierUpDialog::AfterRunnerBg)
      .Required("PrevStars", &TierUpDialog::PrevStars)
      .Required("AfterStars", &TierUpDialog::AfterStars)
      .Required("PrevLevel", &TierUpDialog::PrevLevel)
      .Required("AfterLevel", &TierUpDialog::AfterLevel)
      .Required("PrevProd", &TierUpDialog::PrevProd)
      .Required("AfterProd", &TierUpDialog::AfterProd)
      .Required("PrevPower", &TierUpDialog::PrevPower)
      .Required("AfterPower", &TierUpDialog::AfterPower)
      .Required("Tokens", &TierUpDialog::Tokens)
      .Optional("TokensBar", &TierUpDialog::TokensBar)
      .Required("Skill1", &TierUpDialog::Skill1)
      .Required("Skill2", &TierUpDialog::Skill2)
      .Required("Skill3", &TierUpDialog::Skill3)
      .Required("Specialty1", &TierUpDialog::Specialty1)
      .Required("Specialty2", &TierUpDialog::Specialty2)
      .Action("TierUp", &TierUpDialog::TierUp)
      .Action("Back", &TierUpDialog::Back);
}

void TierUpDialog::Populate(const std::string& runnerName) {
  _runnerName = runnerName;
  Content->SetActive(false);
  const RunnersManager& roster = *RunnersManager::Instance;
  const auto price = roster.GetTierUpCost(runnerName);
  // With no price for a next tier there is nothing to compare, and the content remains hidden.
  if (!price) return;
  const auto runner = roster.GetRunnerModel(runnerName);
  LoadSprites(*runner);

  const auto showTier = [&](int tier, TierIndicator& stars, Label& level, Label& production, Label& power) {
    stars.SetValue(tier);
    // FindTier gives null outside the rarity's list, so both the present tier and the one after it
    // must be listed.
    level.SetText(std::to_string(roster.GetRunnerRarity(runner->Rarity)->FindTier(tier)->MaxLevel));
    production.SetText(
        FormatHelper::FormatNumber(roster.GetSiteCoinsMultiplier(runnerName, tier), "Multiplier"));
    power.SetText(FormatHelper::FormatNumber(roster.GetPower(runnerName, tier), "Idle"));
  };
  const int tier = roster.GetRunnerUserModel(runnerName)->Tier;
  showTier(tier, *PrevStars, *PrevLevel, *PrevProd, *PrevPower);
  // The next tier's figures come from asking for tier + 1, without changing the player's record. A
  // runner at tier 2 is shown as 2 and 3.
  showTier(tier + 1, *AfterStars, *AfterLevel, *AfterProd, *AfterPower);

  const int owned =
      PlayerManager::Instance->GetItemBalance(price->ItemName, GameModeManager::CurrentGameMode());
  Tokens->SetText(fmt::format("{}/{}", owned, price->Amount));
  // A price of 0 would leave the bar without a range, so it is drawn full as 1 of 1. With 30
  // tokens and a price of 50 it gets 30 of 50. The template may omit the bar.
  if (TokensBar)
    TokensBar->UpdateValues(price->Amount > 0 ? owned : 1, std::max(price->Amount, 1), false, true);
}

void TierUpDialog::LoadSprites(const RunnerModel& runner) {
  const SpriteGroup sprites{this, [this] { Activate(); }};
  for (const auto& icon : {PrevRunnerIcon, AfterRunnerIcon}) RunnerSprites::Icon(icon, runner, sprites);
  for (const auto& back : {PrevRunnerBg, AfterRunnerBg})
    RunnerSprites::Background(back, runner.Rarity, sprites);
  for (const auto& frame : {PrevRunnerPortrait, AfterRunnerPortrait}) {
    RunnerSprites::TokenFrame(frame, runner.Rarity, sprites);
  }
  for (const auto& icon : {Skill1, Skill2}) RunnerSprites::Specialty(icon, runner, sprites);
  // The widget numbers do not follow the model's: the runner's Skill2 and Skill3 go to Specialty1
  // and Specialty2, and its Skill1 goes to the widget Skill3.
  RunnerSprites::Skill(Specialty1, runner.Skill2, sprites);
  RunnerSprites::Skill(Specialty2, runner.Skill3, sprites);
  RunnerSprites::Skill(Skill3, runner.Skill1, sprites);
}

void TierUpDialog::TierUp() {
  // If the roster refuses, the dialog stays open with its figures as they were.
  if (RunnersManager::Instance->TierUp(_runnerName)) Back();
}

void TierUpDialog::Back() { PanelsEvents::Back(0); }

}  // namespace Zund
