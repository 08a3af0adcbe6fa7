/*
 * Polls the score against a cached goal and offers a claim once the score exceeds it. Initialize,
 * run after everything has loaded, fetches the stat that OnUpdate watches. From then on the dialog
 * either follows the score or, with _claimPending set, waits for ClaimLevel, which fetches the
 * next goal and lets the polling resume.
 */
#include "sdk/idle/levels/level_goal_dialog.h"

#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/idle/user/idle_user_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(LevelGoalDialog);

void LevelGoalDialog::Describe(Fields<LevelGoalDialog>& fields) {
  fields.Optional("LevelProgress", &LevelGoalDialog::LevelProgress)
      .Required("ClaimLevelButton", &LevelGoalDialog::ClaimLevelButton)
      .Optional("NumberFormatterName", &LevelGoalDialog::NumberFormatterName)
      .Action("ClaimLevel", &LevelGoalDialog::ClaimCurrentLevel);
}

void LevelGoalDialog::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &LevelGoalDialog::Initialize);
}

void LevelGoalDialog::Initialize() {
  _progress = IdleUserManager::Instance->GetSavedStat(IdleUserManager::PROGRESS_SAVED_STAT);
  UpdateLevelGoal();
}

void LevelGoalDialog::UpdateLevelGoal() { _goal = LevelManager::Instance->GetLevelGoal(); }

void LevelGoalDialog::OnUpdate() {
  // _progress is empty until Initialize has run. A pending claim stops the polling too, so
  // OnLevelGoalReached is not raised again before the claim.
  if (_claimPending || !_progress) return;
  const std::pair now(_progress->Game, _goal);
  if (LevelProgress && _shown != now) {
    _shown = now;
    LevelProgress->UpdateValues(_progress->Game, _goal);
    SetLabelValue();
  }
  if (_progress->Game <= _goal) return;
  _claimPending = true;
  OnLevelGoalReached.Raise();
  ClaimLevelButton->SetActive(true);
}

void LevelGoalDialog::SetLabelValue() {
  // The score is capped at the goal, so 130 points towards 100 are shown as 100 of 100.
  LevelProgress->SetLabelValue(
      fmt::format("{}/{}", FormatHelper::FormatNumber(std::min(_goal, _progress->Game), NumberFormatterName),
                  FormatHelper::FormatNumber(_goal, NumberFormatterName)));
}

void LevelGoalDialog::ClaimLevel(const LevelManager::RewardCallback& callback, int forLevel) {
  if (!_claimPending) return;
  LevelManager::Instance->ClaimLevel(callback, forLevel);
  // Must follow the claim, which raises the level that the goal is computed from.
  UpdateLevelGoal();
  ClaimLevelButton->SetActive(false);
  _claimPending = false;
  OnLevelGoalClaimed.Raise();
}

}  // namespace KolbrinSdk
