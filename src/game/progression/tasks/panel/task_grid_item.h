#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class ITransaction;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class TaskModel;

// A slot of the task panel: empty, a task in progress, a complete one to claim, or the end card.
class TaskGridItem final : public Component {
 public:
  static void Describe(Fields<TaskGridItem>& fields);

  // A claim's reward has been presented.
  static inline Event<> OnTaskCollectedAndRewarded;

  // Filling it

  // The task may be null.
  void PopulateTask(std::shared_ptr<TaskModel> task, bool animate);
  void SetReward(const std::shared_ptr<ITransaction>& transaction);
  void ShowEndExpeditionContent(bool animate);
  void HideEndExpeditionContent();
  // Takes the end card away at once.
  void RemoveEndExpeditionContent();
  // -1 without a task.
  int TaskId() const;

  // Taps

  // Claims a complete task, and explains any other.
  void OnClick();
  // Does nothing while another claim or reward is under way.
  void Collect();
  void ShowTaskInfo();
  void EndExpedition();
  // Ends a claim, and slides the slot's new task in.
  void OnRewardAnimationEnded();
  // A complete task's card takes no tap while a claim is under way, and its Claim looks disabled then.
  void ShowClaimable();
  // The screen rect that its card covers wherever a bounce takes it, while it shows: what moves by itself
  // over the island keeps clear of all of it.
  std::optional<Rect> BounceReach() const;

  int Index = 0;
  // The paper with all that is on it.
  Ref<Node> Content;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateTaskProgress(int id);
  void ShowInProgress();
  void ShowComplete();
  void StopMotion();
  void PlaceBadge(bool complete);
  void KeepClearOfBadge(Node& words, std::optional<float>& ownRight) const;
  void SlideIn(const Ref<Node>& paper);
  void Shrunk();
  Routine Shake();
  Routine Beckon();
  // Neither shrunk by a claim nor on its way in.
  bool StandsInItsSlot() const;
  void Bounce();

  Ref<Image> Card;
  Ref<Label> Description;
  Ref<ProgressBar> TaskProgress;
  Ref<Node> Claim;
  Ref<Image> TaskIcon;
  Ref<Node> Arrow;
  Ref<Node> ShineEffect;
  Ref<Node> SpecialFrame;
  Ref<Node> PortraitBg;
  Ref<Image> RewardIcon;
  // How much of each part of the reward comes, the first beside its icon.
  Ref<Label> RewardAmount;
  Ref<Node> Glow;
  Ref<Node> EndExpeditionContent;
  // Where the expedition's reward sits on the end card, and the animator's state that takes it there.
  Ref<Node> RewardParent;
  std::string RewardAnimation;

  std::shared_ptr<TaskModel> _taskModel;
  RoutineHandle _shake;
  RoutineHandle _beckon;
  Tween _glow;
  Tween _bounce;
  Tween _shrink;
  // Where the right edges of the words stand on a card without a badge, from their anchors.
  std::optional<float> _descriptionRight;
  // How the badge of an artifact piece stands in the top right corner: its anchor, pivot, place and turn.
  struct Corner {
    Vec2 Anchor;
    Vec2 Pivot;
    Vec2 Position;
    Quat Rotation;
  };
  std::optional<Corner> _badgeCorner;
  // The size of what a reward of one line says.
  std::optional<float> _amountSize;
  // The claim's presentation was over before the card had shrunk.
  bool _rewardedEarly = false;
};

}  // namespace Zund
