/*
 * Carries the earnings of one absence from their arrival to the popups and back to the sites.
 * ProcessOffline records them, ShowPanel hands the total to the dialog, and UpdateGeneratedAmount
 * adds the bonus if the player earns it. Each way through ends in PanelClosed, which lets a fresh
 * start go on.
 */
#include "game/liveops/welcomeback/welcome_back_manager.h"

#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/liveops/welcomeback/welcome_back_dialog.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/user/idle_user_manager.h"

namespace Zund {

REGISTER_TYPE(WelcomeBackManager);
REGISTER_TABLE(welcome_back, WelcomeBackModel);

void WelcomeBackModel::Describe(Fields<WelcomeBackModel>& fields) {
  fields.Required("AdBonusMultiplier", &WelcomeBackModel::AdBonusMultiplier)
      .Required("HardBonusMultiplier", &WelcomeBackModel::HardBonusMultiplier)
      .Required("HardCost", &WelcomeBackModel::HardCost)
      .Required("SecondsToShowPanel", &WelcomeBackModel::SecondsToShowPanel);
}

void WelcomeBackManager::Describe(Fields<WelcomeBackManager>& fields) {
  fields.Base<ILoadable>().Required("TutorialIdNeeded", &WelcomeBackManager::TutorialIdNeeded);
}

void WelcomeBackManager::StartLoading() {
  Model = ConfigHelper::LoadConfig<WelcomeBackModel>("welcome_back");
  // Reports success even when Model is null; the feature then stays quiet, since IsLongEnough is
  // false.
  FinishedLoading(true);
}

// The limit itself is not enough: with SecondsToShowPanel at 300, an absence of 300 seconds fails
// and 301 passes.
bool WelcomeBackManager::IsLongEnough(int64_t seconds) const {
  return Model && static_cast<float>(seconds) > Model->SecondsToShowPanel;
}

void WelcomeBackManager::ProcessOffline(const TextMap<double>& amounts, int64_t seconds) {
  if (ExpeditionsManager::Instance->CurrentExpedition == ExpeditionsManager::NO_EXPEDITION) return;
  if (!IsLongEnough(seconds) || !IsTutorialCompleted(TutorialIdNeeded)) return;

  // A new absence replaces the recorded one and is not added to it, so the total starts again from
  // zero.
  _generatedOffline = amounts;
  _amountGenerated = 0;
  for (const auto& [site, amount] : amounts) _amountGenerated += amount;
  _time = seconds;
}

bool WelcomeBackManager::HasToShowWelcomeBack() const { return _amountGenerated > 0 && IsLongEnough(_time); }

void WelcomeBackManager::UpdateGeneratedAmount(double multiplier) {
  for (const auto& [site, state] : IdleUserManager::Instance->GetAllGeneratorsFromUser()) {
    // Adds only the difference, as Generated already holds the plain earnings: 100 earned at a
    // multiplier of 3 add 200. A second call would add the bonus again.
    state->Generated += (multiplier - 1) * _generatedOffline.GetOr(site);
  }
}

void WelcomeBackManager::ShowPanel(bool comeFromBackground) {
  if (!HasToShowWelcomeBack()) return PanelClosed(comeFromBackground);

  PanelsEvents::Show<WelcomeBackDialog>(*this, "WelcomeBackDialog", PanelBehavior::KeepActive,
                                        [=, this](WelcomeBackDialog& dialog) {
                                          dialog.Populate(_amountGenerated, _time, comeFromBackground);
                                          // Must follow Populate, which reads the total and the
                                          // time. Clearing them keeps a later ShowPanel from
                                          // offering the same absence twice.
                                          ForgetAbsence();
                                        });
}

void WelcomeBackManager::ShowRewardPanel(double coins, bool comeFromBackground) {
  Start(ShowPanelRewardCo(coins, comeFromBackground));
}

Routine WelcomeBackManager::ShowPanelRewardCo(double coins, bool comeFromBackground) {
  // Multiply asks for this popup right after telling the first to leave, so the two are a frame
  // apart.
  co_await NextFrame();
  PanelsEvents::Show<WelcomeBackRewardDialog>(
      "WelcomeBackRewardDialog", PanelBehavior::KeepActive,
      [=](WelcomeBackRewardDialog& dialog) { dialog.Populate(coins, comeFromBackground); });
}

void WelcomeBackManager::PanelClosed(bool comeFromBackground) {
  ForgetAbsence();
  if (!comeFromBackground) OnOfflineGenerationProcessed.Raise();
}

// The amounts per site are kept on purpose: the dialog is still open after this call, and
// UpdateGeneratedAmount needs them if the player multiplies.
void WelcomeBackManager::ForgetAbsence() {
  _amountGenerated = 0;
  _time = 0;
}

}  // namespace Zund
