#pragma once

#include "sdk/liveops/calendar/calendar_models.h"

namespace Engine {
class Button;
class Label;
class Template;
}  // namespace Engine

namespace KolbrinSdk {

class LayoutGroup;

// One course of the calendar's window: its days, and the bonus for claiming enough of them.
class CalendarCourseGridItem : public Component {
 public:
  static void Describe(Fields<CalendarCourseGridItem>& fields);

  virtual void PopulateCourse(std::shared_ptr<CalendarCourseModel> courseModel, int courseNumer);

 protected:
  void OnEnable() override;

 private:
  void PopulateCompletionReward();
  void UpdateCompletionRewardBtn();
  void ClaimCompletionReward();

  Ref<KolbrinSdk::LayoutGroup> LayoutGroup;
  Asset<Template> CalendarRewardGridItemTemplate;
  Ref<Node> CompletionRewardParent;
  Ref<Label> BaseCompletionRewardLabel;
  Ref<Label> VipCompletionRewardLabel;
  Ref<Button> ClaimCompletionRewardBtn;
  Ref<Label> ClaimCompletionRewardLabel;

  std::shared_ptr<CalendarCourseModel> _model;
};

// One day of the calendar, which grants its reward when it is claimed.
class CalendarRewardGridItem : public Component {
 public:
  static void Describe(Fields<CalendarRewardGridItem>& fields);

  virtual void PopulateCalendarGridItem(std::shared_ptr<ITransaction> baseReward,
                                        std::shared_ptr<ITransaction> vipReward, int calendarDay);

 protected:
  void OnEnable() override;
  virtual void PopulateRewardsFields();
  virtual void ClaimReward();

 private:
  void DayClaimed(int day);

  Ref<Button> ClaimRewardButton;
  Ref<Label> DayLabel;
  Ref<Label> BaseRewardLabel;
  Ref<Label> VipRewardLabel;
  Ref<Node> ClaimedOverlay;
  Ref<Node> MissedOverlay;

  std::shared_ptr<ITransaction> _baseReward;
  std::shared_ptr<ITransaction> _vipReward;
  int _calendarDay = 0;
};

}  // namespace KolbrinSdk
