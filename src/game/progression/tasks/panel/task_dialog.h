#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
}  // namespace Engine

namespace KolbrinSdk {
class ITaskModel;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

struct ArtifactModel;
class TaskGridItem;
class TaskModel;
struct TransactionItemForDisplay;

// The strip of task cards on the expedition screen, with the bar that leads to the expedition's reward. The
// reward's icon moves onto the end card once enough tasks are collected, and onto a banner once all are.
class TaskDialog final : public Singleton<TaskDialog> {
 public:
  static void Describe(Fields<TaskDialog>& fields);

  // Filling it

  void PopulateTasks(bool animate);
  void UpdateProgress();
  bool AllTaskCompleted() const;
  // Whether the end card belongs on that empty card. The first to ask once enough are collected keeps it.
  bool ShowEndExpedition(int index);

  // What its cards and buttons ask for

  void ShowTaskInfo(std::shared_ptr<TaskModel> task);
  // Opens the end-of-expedition popup, if enough tasks are collected.
  void EndExpedition();
  // A claim begins or ends; meanwhile the cards of the other complete tasks show that they wait.
  void ClaimStarted();
  void ClaimEnded();

  // The reward's icon

  // Names the animator's state that takes it to its next parent, and ends in UpdateParent.
  void SetAnimation(std::string animation, Ref<Node> parent);
  void AnimateReward();
  void UpdateParent();
  // Puts it on the banner.
  void ChangeParent();
  // It has reached its place; a new expedition sends it back.
  void RewardSet() { _rewardSet = true; }
  void RewardReset();
  // The parts of an artifact are scattered over its silhouette once for each expedition.
  void GeneratePiecesSpawnPosition(const ArtifactModel& artifact);
  void ResetPartsSpawnPositions() { _partsSpawnPositions.clear(); }

  // In slot order.
  std::vector<Ref<TaskGridItem>> Tasks;
  Ref<Image> ExpeditionReward;
  // From a claim until its reward has been presented.
  bool ClaimInProgress = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void TaskCollected(const std::shared_ptr<ITaskModel>& task);
  void ShowBanner(bool animate);
  void ShowReward();
  void ShowArtifactParts(const TransactionItemForDisplay& reward, int owned);
  // To the end of the bar, and the end card with it.
  void TakeRewardBack();
  void PlaceReward(const Ref<Node>& parent);

  Ref<ProgressBar> MapProgress;
  Ref<Image> TaskBarFill;
  Asset<Sprite> TaskBarCompletedSprite;
  Ref<Node> TaskBarCompletedParticleSystem;
  Ref<Node> TaskBarShineEffect;
  Ref<Node> AllCompleted;
  Ref<Node> OriginalExpeditionRewardParent;
  Ref<Node> FinalExpeditionRewardParent;
  Ref<Image> ExpeditionRewardQuestionMark;
  Ref<Animator> RewardAnimator;
  std::vector<Ref<Image>> Parts;
  float PartsAppearOrbitRadius = 0.65f;
  float PartsAppearOrbitOffsetAngle = 120;
  float PartsAppearRadius = 0;
  std::string Animation;

  int _totalTasks = 0;
  int _currentTasks = 0;
  // -1 while no card holds the end card.
  int _endExpeditionIndex = -1;
  bool _rewardSet = false;
  Ref<Node> _parent;
  std::string _animation;
  std::vector<Vec2> _partsSpawnPositions;
};

// On the reward's icon, for its animations to call when they end.
class ExpeditionRewardIcon final : public Component {
 public:
  static void Describe(Fields<ExpeditionRewardIcon>& fields);

  void UpdateParent() { TaskDialog::Instance->UpdateParent(); }
};

}  // namespace Zund
