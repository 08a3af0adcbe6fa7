/*
 * Fills the main tab for one runner and keeps it current while it is enabled. Roster events and
 * changes of the soft currency lead to Populate, whose update flag separates a refresh, where a
 * gain is animated, from a newly shown runner, whose figures are simply set. The button handlers
 * ask RunnersManager for the change or open a panel, and leave the redrawing to those events. The
 * rise of the coin multiplier is shared between ShowProduction and the coroutine CountIn through
 * _siteProductionAddition, so running animations are stopped before a refresh draws.
 */
#include "game/runners/info/runner_info_main_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/backend/resource_model.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/notifications/named_notification_dots.h"
#include "game/progression/rewards/no_resources_dialog.h"
#include "game/runners/info/runner_info_button.h"
#include "game/runners/info/skill_up_dialog.h"
#include "game/runners/info/tier_up_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/runners/widgets/tier_indicator.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(RunnerInfoMainDialog);

namespace {

constexpr char MULTIPLIER_PATTERN[] = "x{0}";
constexpr char MULTIPLIER_FORMAT[] = "Multiplier";

// Seconds
constexpr float LEVEL_BAR_DELAY = 0.5f;
constexpr float POP_DURATION = 0.2f;
constexpr float RISE_SHOWN = 1.5f;
constexpr float COUNT_DURATION = 0.3f;
// Counted from the start of the count, and so kept longer than COUNT_DURATION: 0.5 - 0.3 leaves
// 0.2 seconds before CountIn checks whether the rise is still up.
constexpr float SETTLE_DURATION = 0.5f;
constexpr float FLASH_FADE_DURATION = 0.8f;

constexpr float FLASH_PUNCH = 0.3f;
constexpr Color FLASH_COLOR{0, 1, 0, 1};

std::string_view OrPlain(std::string_view pattern) { return pattern.empty() ? "{0}" : pattern; }
// The number is formatted first and then put into the pattern, so a number formatted as "1.5"
// becomes "x1.5" with MULTIPLIER_PATTERN.
std::string NumberText(std::string_view pattern, double value, std::string_view formatter) {
  return Format(OrPlain(pattern), FormatHelper::FormatNumber(value, formatter));
}
std::string SignOf(double rise) { return rise > 0 ? "+" : ""; }
// A rise too small for the format would read "+0", which is no rise.
bool ShowsAsNothing(double value, std::string_view formatter) {
  // Compares the texts, not the numbers, so the limit follows the rounding of the format. In a
  // format with two decimals 0.004 would count as nothing and 0.02 would not.
  return FormatHelper::FormatNumber(value, formatter) == FormatHelper::FormatNumber(0, formatter);
}

int TokensOf(const std::string& runnerName) {
  return PlayerManager::Instance->GetItemBalance(std::string(RunnersManager::TOKEN_PREFIX) + runnerName,
                                                 GameModeManager::CurrentGameMode());
}

}  // namespace

void RunnerInfoMainDialog::Describe(Fields<RunnerInfoMainDialog>& fields) {
  // The base adds the shared fields, among them LevelBar and AmountMultiplier, which this tab
  // writes as well.
  fields.Base<RunnerInfoTab>()
      .Required("TypeIcon2", &RunnerInfoMainDialog::TypeIcon2)
      .Required("TypeLabel", &RunnerInfoMainDialog::TypeLabel)
      .Required("RarityLabel", &RunnerInfoMainDialog::RarityLabel)
      .Required("RarityText", &RunnerInfoMainDialog::RarityText)
      .Required("Working", &RunnerInfoMainDialog::Working)
      .Required("AutoIcon", &RunnerInfoMainDialog::AutoIcon)
      .Required("AmountMultiplierAddition", &RunnerInfoMainDialog::AmountMultiplierAddition)
      .Required("Level2", &RunnerInfoMainDialog::Level2)
      .Optional("LevelCapText", &RunnerInfoMainDialog::LevelCapText)
      .Required("LevelMaxedOut", &RunnerInfoMainDialog::LevelMaxedOut)
      .Required("LevelMaxedOutExtraText", &RunnerInfoMainDialog::LevelMaxedOutExtraText)
      .Required("LevelUpButton", &RunnerInfoMainDialog::LevelUpButton)
      .Required("Tokens", &RunnerInfoMainDialog::Tokens)
      .Required("Tier", &RunnerInfoMainDialog::Tier)
      .Required("TierMaxedOut", &RunnerInfoMainDialog::TierMaxedOut)
      .Required("TierUpButton", &RunnerInfoMainDialog::TierUpButton)
      .Required("TypeTooltipRT", &RunnerInfoMainDialog::TypeTooltipRT)
      .Optional("TypeTooltipRelativePosition", &RunnerInfoMainDialog::TypeTooltipRelativePosition)
      .Optional("TypeBottomTail", &RunnerInfoMainDialog::TypeBottomTail)
      .Required("LevelUpButtonRT", &RunnerInfoMainDialog::LevelUpButtonRT)
      .Optional("LevelUpTooltipRelativePosition", &RunnerInfoMainDialog::LevelUpTooltipRelativePosition)
      .Optional("LevelUpBottomTail", &RunnerInfoMainDialog::LevelUpBottomTail)
      .Action("LevelUp", &RunnerInfoMainDialog::LevelUp)
      .Action("TierUp", &RunnerInfoMainDialog::TierUp)
      .Action("ShowTypeTooltip", &RunnerInfoMainDialog::ShowTypeTooltip);
}

// Level and tier events redraw the tab, while each of the three rank events opens the skill panel
// for its own skill. The closing Populate passes false, so whatever changed while the tab was
// hidden appears without animation.
void RunnerInfoMainDialog::OnEnable() {
  ListenWhileEnabled(PlayerEvents::OnCurrencyBalanceChanged, &RunnerInfoMainDialog::CurrencyBalanceChanged);
  ListenWhileEnabled(RunnersManager::OnLevelUp, &RunnerInfoMainDialog::UpdateDialog);
  ListenWhileEnabled(RunnersManager::OnTierUp, &RunnerInfoMainDialog::UpdateDialog);
  ListenWhileEnabled(RunnersManager::OnSkill1RankUp, &RunnerInfoMainDialog::SkillRankUp);
  ListenWhileEnabled(RunnersManager::OnSkill2RankUp, &RunnerInfoMainDialog::Specialty1RankUp);
  ListenWhileEnabled(RunnersManager::OnSkill3RankUp, &RunnerInfoMainDialog::Specialty2RankUp);
  // It heard nothing while another panel had it hidden.
  if (_runnerModel) Populate(_runnerModel, {}, false);
}

void RunnerInfoMainDialog::UpdateDialog() {
  if (_runnerModel) Populate(_runnerModel, {}, true);
}

void RunnerInfoMainDialog::CurrencyBalanceChanged(const std::string& key) {
  // Level ups are priced in soft, so this balance decides whether their button is lit.
  if (key == "soft") UpdateDialog();
}

void RunnerInfoMainDialog::ShowRunner(std::shared_ptr<RunnerModel> runner) {
  // Needed here because Populate resets the animations only on an update; otherwise a count for
  // the previous runner would go on writing to the label.
  ResetAllAnimations();
  Populate(std::move(runner), {}, false);
}

void RunnerInfoMainDialog::Populate(std::shared_ptr<RunnerModel> runnerModel, const SpriteGroup& sprites,
                                    bool update) {
  // Must come before ShowProduction: completing the count writes the stored multiplier to the
  // label, and a routine left running would compete with the new one.
  if (update) ResetAllAnimations();
  // Must come before the rest, since it sets the runner and the player's data for that runner,
  // which the steps below read.
  ShowSummary(std::move(runnerModel), sprites);
  RunnerSprites::Type(TypeIcon2, *_runnerModel, sprites);
  TypeLabel->SetText(TypeName());
  const int rarity = static_cast<int>(_runnerModel->Rarity);
  sprites.Load(RarityLabel, "Rarities", fmt::format("rarity_label{}", rarity));
  RarityText->SetText(Localization::Get(fmt::format("rarity_{}", rarity)));

  ShowProduction(update);
  ShowLevel(update);
  ShowTier();
  ShowSite();
  // The dots on the buttons follow the runner shown.
  NamedNotificationDot::RefreshAllIn(*GetNode());
}

std::string RunnerInfoMainDialog::TypeName() const {
  return Localization::Get("type_" + EnumName(_runnerModel->Type));
}

void RunnerInfoMainDialog::ShowProduction(bool update) {
  const double multiplier = RunnersManager::Instance->GetSiteCoinsMultiplier(RunnerName());
  // The exchange stores the new multiplier and yields the old one. The difference counts only on
  // an update, because otherwise the old figure may belong to another runner.
  const double rise = multiplier - std::exchange(_siteProductionMultiplier, multiplier);
  // A rise not yet counted in is carried over. Going from 1.5 to 1.75 gives 0.25; if 2.0 follows
  // before the count starts, the rise becomes 0.5 and the label again starts from 2.0 - 0.5 = 1.5.
  // Once the count has started the carried part is 0, and only the new 0.25 is shown.
  _siteProductionAddition = update ? _siteProductionAddition + rise : 0;
  if (ShowsAsNothing(_siteProductionAddition, MULTIPLIER_FORMAT)) _siteProductionAddition = 0;
  if (_siteProductionAddition > 0) {
    DoNumberAdditionAnimation(AmountMultiplier, multiplier - _siteProductionAddition,
                              AmountMultiplierAddition, _siteProductionAddition, MULTIPLIER_PATTERN,
                              MULTIPLIER_FORMAT);
  } else {
    AmountMultiplier->SetText(NumberText(MULTIPLIER_PATTERN, multiplier, MULTIPLIER_FORMAT));
  }
}

void RunnerInfoMainDialog::ShowLevel(bool update) {
  const int level = _runnerUserModel->Level;
  const int cap = LevelCap();
  Level2->SetText(std::to_string(level));
  // This label is an optional field, so a layout may do without it.
  if (LevelCapText) LevelCapText->SetText(fmt::format("/{}", cap));
  // The casts avoid integer division, which would give 0 below the cap. A bar that has to shrink
  // is set without the update flag and delay: at level 20 of 20 it is full, and when a new tier
  // lifts the cap to 30 it falls to about 0.67.
  if (static_cast<float>(level) / static_cast<float>(cap) < LevelBar->BarFill->GetValue()) {
    LevelBar->UpdateValues(level, cap);
  } else {
    LevelBar->UpdateValues(level, cap, update, true, LEVEL_BAR_DELAY);
  }

  // No price means that no further level is on offer now, so the button gives way to the maxed-out
  // note.
  const auto price = RunnersManager::Instance->GetLevelUpCost(RunnerName());
  LevelMaxedOut->SetActive(!price);
  LevelUpButton->SetActive(price != nullptr);
  if (price)
    LevelUpButton->UpdateButton(price->HasEnough(),
                                fmt::format("<sprite name=\"icons_soft\"> {}", price->Amount));
}

void RunnerInfoMainDialog::ShowTier() {
  const auto price = RunnersManager::Instance->GetTierUpCost(RunnerName());
  const int have = TokensOf(RunnerName());
  const int need = price ? price->Amount : 0;
  Tier->SetValue(_runnerUserModel->Tier);
  Tokens->SetLabelValue(fmt::format("{}/{}", have, need));
  // With nothing left to save for, the bar is full.
  Tokens->UpdateValues(need > 0 ? have : 1, std::max(need, 1), false, true);

  TierMaxedOut->SetActive(!price);
  TierUpButton->SetActive(price != nullptr);
  // Set here and not in ShowLevel, because it depends on whether a further tier can be bought, not
  // on the level.
  LevelMaxedOutExtraText->SetActive(price != nullptr);
  if (price) TierUpButton->UpdateButton(have >= need, fmt::format("<sprite name=\"icons_token\"> {}", need));
}

void RunnerInfoMainDialog::ShowSite() {
  const std::string site = ExpeditionSitesManager::Instance->GetSiteWhereRunnerIsAssigned(RunnerName());
  Working->SetActive(!site.empty());
  // A runner without a site has no automation to show, so the icon is left as it was.
  if (site.empty()) return;
  // Reaching the level is enough: for a site that automates at level 10, a runner at 10 gets
  // icon_ok and one at 9 gets icon_cross.
  const bool automated =
      _runnerUserModel->Level >= ExpeditionsManager::Instance->GetSiteAutomationLevel(site);
  ZundSpriteManager::Load(AutoIcon, "UI", automated ? "icon_ok" : "icon_cross");
}

void RunnerInfoMainDialog::LevelUp() {
  // On success only the sound is played here; the new figures arrive through the listeners set up
  // in OnEnable.
  if (RunnersManager::Instance->LevelUp(RunnerName())) return AudioManager::Play("level_up_click");
  ShowLevelUpTooltip();
  AudioManager::Play("button_click_ui");
}

// Ends in one of three ways: nothing when no tier is on offer, the tier-up panel when the tokens
// suffice, or an offer of the missing ones. The tier is not raised here in any of them.
void RunnerInfoMainDialog::TierUp() {
  const auto price = RunnersManager::Instance->GetTierUpCost(RunnerName());
  if (!price) return;
  if (price->HasEnough()) {
    PanelsEvents::Show<TierUpDialog>("TierUpDialog", PanelBehavior::KeepActive,
                                     [name = RunnerName()](TierUpDialog& dialog) { dialog.Populate(name); });
    return AudioManager::Play("xp_new_sub_level");
  }
  // Only the shortfall is offered: with a price of 20 and 5 tokens in hand, the amount is 15.
  const ResourceModel missing{
      .Type = "Token", .Key = price->ItemName, .Amount = price->Amount - TokensOf(RunnerName())};
  PanelsEvents::Show<NoResourcesDialog>(
      *this, "NoResourcesDialog", PanelBehavior::KeepActive, [this, missing](NoResourcesDialog& dialog) {
        dialog.Populate(missing, Guard(&RunnerInfoMainDialog::NoResorucesCallback));
      });
  AudioManager::Play("button_click_ui");
}

// Raises the tier directly, without passing through TierUpDialog. The name is read when the
// callback runs, not when the offer was opened.
void RunnerInfoMainDialog::NoResorucesCallback() { RunnersManager::Instance->TierUp(RunnerName()); }

void RunnerInfoMainDialog::ShowSkillUp(const std::string& runnerName, int skillIndex) {
  // The capture copies the name, which came in by reference and might not outlive the opening of
  // the panel.
  PanelsEvents::Show<SkillUpDialog>("SkillUpDialog", PanelBehavior::KeepActive,
                                    [=](SkillUpDialog& dialog) { dialog.Populate(runnerName, skillIndex); });
}

void RunnerInfoMainDialog::ShowTypeTooltip() {
  ShowTooltip(Localization::Format("runner_type_tooltip", TypeName()), TypeTooltipRT,
              TypeTooltipRelativePosition, TypeBottomTail);
}

void RunnerInfoMainDialog::ShowLevelUpTooltip() {
  ShowTooltip(Localization::Get("not_enough_soft_tooltip"), LevelUpButtonRT, LevelUpTooltipRelativePosition,
              LevelUpBottomTail);
}

void RunnerInfoMainDialog::DoNumberAdditionAnimation(Ref<Label> label, double value, Ref<Label> additionLabel,
                                                     double additionValue, std::string stringPattern,
                                                     std::string formatter) {
  // The handle is kept so that ResetAllAnimations can stop the routine in the middle of a wait.
  _levelUpAnimationRoutines.push_back(Start(
      CountIn(label, value, additionLabel, additionValue, std::move(stringPattern), std::move(formatter))));
}

// The labels and strings are taken by value because the coroutine outlives the call that started
// it; references could dangle after the first wait.
Routine RunnerInfoMainDialog::CountIn(Ref<Label> label, double start, Ref<Label> additionLabel, double rise,
                                      std::string pattern, std::string formatter) {
  for (Tween& tween : std::exchange(_numberTweens, {})) tween.Kill();
  label->SetText(NumberText(pattern, start, formatter));
  additionLabel->SetText(SignOf(rise) + FormatHelper::FormatNumber(rise, formatter));
  additionLabel->SetActive(true);
  // Starts from nothing, as the label may still have its full size from an earlier count.
  additionLabel->GetNode()->SetLocalScale(0);
  _numberTweens.push_back(Animate(additionLabel).Scale(1, POP_DURATION).Eased(Ease::InElastic).Unscaled());
  co_await RealSeconds(RISE_SHOWN);

  // From here on the rise counts as shown, so a refresh during the count no longer adds it to its
  // own.
  SetAdditionValuesToZero();
  // Both labels count in the format of the settled figures, and the rise leaves once nothing of it is left.
  const auto showStep = [=](double left) {
    // What one label gains the other loses. With start 1.5 and rise 0.25, the figure is 1.5 while
    // 0.25 is left, 1.65 at 0.1 and 1.75 at 0.
    label->SetText(NumberText(pattern, start + rise - left, formatter));
    if (ShowsAsNothing(left, formatter)) return additionLabel->SetActive(false);
    additionLabel->SetText(SignOf(left) + FormatHelper::FormatNumber(left, formatter));
  };
  const auto settle = [=, this] {
    // Takes the stored multiplier instead of start + rise, so no rounding error of the sum stays
    // on the label.
    label->SetText(NumberText(pattern, _siteProductionMultiplier, formatter));
  };
  _numberTweens.push_back(AnimateValue(rise, 0.0, COUNT_DURATION, showStep).OnComplete(settle).Unscaled());
  co_await RealSeconds(SETTLE_DURATION);

  // The last step of the count normally hides the rise already; the shrinking below is for one
  // that is still up.
  if (!additionLabel->IsActiveSelf()) co_return;
  const auto hide = [=] { additionLabel->SetActive(false); };
  _numberTweens.push_back(Animate(additionLabel).Scale(0, POP_DURATION).OnComplete(hide).Unscaled());
}

void RunnerInfoMainDialog::DoNumberUpdateAnimation(const Ref<Label>& label, double value,
                                                   std::string_view stringPattern,
                                                   std::string_view formatter) {
  label->SetText(NumberText(stringPattern, value, formatter));
  label->SetColor(FLASH_COLOR);
  // The flash takes 0.2 + 0.5 + 0.8 = 1.5 seconds and leaves the label white, whatever colour it
  // had before.
  _numberTweens.push_back(AnimateSequence()
                              .Append(Animate(label).PunchScale(Vec3(FLASH_PUNCH), POP_DURATION, 0, 0))
                              .AppendInterval(SETTLE_DURATION)
                              .Append(Animate(label).Tint(Color::WHITE, FLASH_FADE_DURATION))
                              .Unscaled());
}

void RunnerInfoMainDialog::ResetAllAnimations() {
  // Routines stop first, so none can add a tween after the list is emptied.
  // _siteProductionAddition is deliberately kept: the next refresh carries over the part not yet
  // counted. A routine stopped during its first wait leaves the label at the starting figure until
  // Populate writes it again.
  for (RoutineHandle& routine : std::exchange(_levelUpAnimationRoutines, {})) routine.Stop();
  for (Tween& tween : std::exchange(_numberTweens, {})) tween.Complete();
  // A stopped routine does not reach its own hiding of the rise, so it is done here.
  if (AmountMultiplierAddition) AmountMultiplierAddition->SetActive(false);
}

}  // namespace Zund
