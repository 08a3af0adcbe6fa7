/*
 * Fills the rows and day tiles of the calendar and pays out their rewards. A row receives a
 * course, makes one tile for each day and gives it the base reward, the VIP reward if there is
 * one, and a day number that runs across all courses. A claim applies the rewards through Grant
 * and then informs CalendarManager, which holds the claim state. Tiles and rows listen to the
 * manager's static events to bring their buttons and overlays up to date.
 */
#include "sdk/liveops/calendar/calendar_grid_items.h"

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/liveops/calendar/calendar_manager.h"

namespace KolbrinSdk {
namespace {

using Reward = std::shared_ptr<ITransaction>;

// Only a currency can be shown; any other grant leaves the label as it is.
void ShowCurrency(const Ref<Label>& label, const Reward& reward) {
  // The cast also gives null for a null reward, so callers need not test for one.
  const auto currency = std::dynamic_pointer_cast<CurrencyTransaction>(reward);
  if (label && currency)
    label->SetText(fmt::format("<sprite name=\"{}\">{}", currency->CurrencyKey, currency->Amount));
}

void ShowLastCurrency(const Ref<Label>& label, const Reward& reward) {
  ShowCurrency(label, reward);
  // Each currency in a composite overwrites the one before, so 100 of one and then 5 of another
  // shows the 5. A composite inside a composite is not opened.
  if (const auto composite = std::dynamic_pointer_cast<CompositeTransaction>(reward)) {
    for (const Reward& part : composite->Transactions) ShowCurrency(label, part);
  }
}

// The VIP reward comes on top of the base one, not in its place. The flag is read at the moment of
// the claim, for the current game mode, and the "VIP_" prefix keeps the two origins apart, as in
// "VIP_CalendarReward_9".
void Grant(const Reward& base, const Reward& vip, const std::string& origin) {
  if (base) base->ApplyTransaction(origin, true);
  if (vip && PlayerManager::Instance->GetFlag("VIP_CALENDAR", GameModeManager::CurrentGameMode())) {
    vip->ApplyTransaction("VIP_" + origin, true);
  }
}

}  // namespace

REGISTER_TYPE(CalendarCourseGridItem);
REGISTER_TYPE(CalendarRewardGridItem);

void CalendarCourseGridItem::Describe(Fields<CalendarCourseGridItem>& fields) {
  using Row = CalendarCourseGridItem;
  fields.Required("LayoutGroup", &Row::LayoutGroup)
      .Required("CalendarRewardGridItemTemplate", &Row::CalendarRewardGridItemTemplate)
      .Optional("CompletionRewardParent", &Row::CompletionRewardParent)
      .Optional("BaseCompletionRewardLabel", &Row::BaseCompletionRewardLabel)
      .Optional("VipCompletionRewardLabel", &Row::VipCompletionRewardLabel)
      .Required("ClaimCompletionRewardBtn", &Row::ClaimCompletionRewardBtn)
      .Required("ClaimCompletionRewardLabel", &Row::ClaimCompletionRewardLabel)
      .Action("ClaimCompletionReward", &Row::ClaimCompletionReward);
}

void CalendarCourseGridItem::OnEnable() {
  // Any claimed day can change whether the course reward may be claimed, so the day itself is not
  // looked at.
  ListenWhileEnabled(CalendarManager::OnCalendarDayClaimed,
                     &CalendarCourseGridItem::UpdateCompletionRewardBtn);
  ListenWhileEnabled(CalendarManager::OnCourseRewardClaimed, [this](int courseId) {
    // The event reaches all rows, so each compares the id; the model is null until PopulateCourse
    // has run.
    if (_model && _model->Id == courseId) UpdateCompletionRewardBtn();
  });
}

void CalendarCourseGridItem::PopulateCourse(std::shared_ptr<CalendarCourseModel> courseModel,
                                            int courseNumer) {
  _model = std::move(courseModel);
  const int length = _model->CourseLenght();
  const bool hasVipRewards = !_model->VipRewards.empty();
  // A course may have no VIP rewards at all, but a partial list would be indexed past its end
  // below. Such a row is left without tiles and without a completion reward.
  if (hasVipRewards && Count(_model->VipRewards) != length)
    return LogHelper::LogWarning("Calendar Rewards are not even");
  for (int i = 0; i < length; ++i) {
    const Ref<Node> tile = CalendarRewardGridItemTemplate->Instantiate(LayoutGroup->GetNode());
    // Days count from zero across the courses: position 1 with 7 days a course makes its third
    // tile 1 * 7 + 2 = 9. This relies on the courses being equally long.
    tile->Get<CalendarRewardGridItem>()->PopulateCalendarGridItem(
        _model->BaseRewards[i], hasVipRewards ? _model->VipRewards[i] : nullptr, courseNumer * length + i);
  }
  if (CompletionRewardParent) PopulateCompletionReward();
  LayoutGroup->Rebuild();
}

void CalendarCourseGridItem::PopulateCompletionReward() {
  CompletionRewardParent->SetActive(_model->HasCompletionRewards());
  if (!_model->HasCompletionRewards()) return;
  ShowLastCurrency(BaseCompletionRewardLabel, _model->CompletionBaseRewards);
  ShowLastCurrency(VipCompletionRewardLabel, _model->CompletionVipRewards);
  // ShowLastCurrency leaves the label untouched when there is no VIP reward, so it is hidden here
  // to keep the template's text from showing.
  if (VipCompletionRewardLabel) VipCompletionRewardLabel->SetActive(_model->CompletionVipRewards != nullptr);
  UpdateCompletionRewardBtn();
}

void CalendarCourseGridItem::UpdateCompletionRewardBtn() {
  // A day may be claimed before this row has been given its course.
  if (!_model) return;
  const CalendarManager& calendar = *CalendarManager::Instance;
  const bool claimed = calendar.IsCourseClaimed(_model->Id);
  // The button has three states. A claimed or completed course shows it disabled with a closing
  // text, a claimable one shows it as the template has it, and otherwise it is hidden.
  const bool closed = claimed || calendar.IsCourseCompleted(*_model);
  ClaimCompletionRewardBtn->SetActive(closed || calendar.IsCourseClaimeable(*_model));
  if (!closed) return;
  ClaimCompletionRewardBtn->SetInteractable(false);
  // A course can be closed without a claim, and only then does the text say the reward was missed.
  ClaimCompletionRewardLabel->SetText(claimed ? "Reward Claimed" : "Reward Missed");
}

void CalendarCourseGridItem::ClaimCompletionReward() {
  // Reads the rewards from the model, so it must not run before PopulateCourse.
  Grant(_model->CompletionBaseRewards, _model->CompletionVipRewards,
        fmt::format("CalendarCourseReward_{}", _model->Id));
  CalendarManager::Instance->CourseRewardClaimed(_model->Id);
}

void CalendarRewardGridItem::Describe(Fields<CalendarRewardGridItem>& fields) {
  using Tile = CalendarRewardGridItem;
  fields.Required("ClaimRewardButton", &Tile::ClaimRewardButton)
      .Optional("DayLabel", &Tile::DayLabel)
      .Required("BaseRewardLabel", &Tile::BaseRewardLabel)
      .Required("VipRewardLabel", &Tile::VipRewardLabel)
      .Required("ClaimedOverlay", &Tile::ClaimedOverlay)
      .Required("MissedOverlay", &Tile::MissedOverlay);
}

void CalendarRewardGridItem::OnEnable() {
  ListenWhileEnabled(CalendarManager::OnCalendarDayClaimed, &CalendarRewardGridItem::DayClaimed);
}

void CalendarRewardGridItem::PopulateCalendarGridItem(Reward baseReward, Reward vipReward, int calendarDay) {
  _baseReward = std::move(baseReward);
  _vipReward = std::move(vipReward);
  _calendarDay = calendarDay;
  PopulateRewardsFields();
  // Drops the earlier listener first; a tile populated twice would otherwise grant its reward
  // twice for one press.
  StopListening(ClaimRewardButton->OnClick);
  Listen(ClaimRewardButton->OnClick, &CalendarRewardGridItem::ClaimReward);
}

void CalendarRewardGridItem::PopulateRewardsFields() {
  CalendarManager& calendar = *CalendarManager::Instance;
  const bool claimed = calendar.IsDayClaimed(_calendarDay);
  ClaimedOverlay->SetActive(claimed);
  // Only the active day can be claimed, and only once; earlier and later days stay disabled.
  ClaimRewardButton->SetInteractable(_calendarDay == calendar.ActiveDay && !claimed);
  MissedOverlay->SetActive(calendar.IsDayMissed(_calendarDay));
  // Players see days from 1, while the manager and the reward origins count from 0: the tile
  // labelled 10 claims "CalendarReward_9".
  if (DayLabel) DayLabel->SetText(std::to_string(_calendarDay + 1));
  ShowCurrency(BaseRewardLabel, _baseReward);
  ShowCurrency(VipRewardLabel, _vipReward);
  // Hidden without a VIP reward, as ShowCurrency would leave its old text standing.
  VipRewardLabel->SetActive(_vipReward != nullptr);
}

void CalendarRewardGridItem::DayClaimed(int day) {
  // Every tile hears each claim, and only the one for that day changes.
  if (day != _calendarDay) return;
  ClaimedOverlay->SetActive(true);
  ClaimRewardButton->SetInteractable(false);
}

void CalendarRewardGridItem::ClaimReward() {
  // The rewards are applied before the manager is told of the claim.
  Grant(_baseReward, _vipReward, fmt::format("CalendarReward_{}", _calendarDay));
  CalendarManager::Instance->RewardClaimed(_calendarDay);
}

}  // namespace KolbrinSdk
