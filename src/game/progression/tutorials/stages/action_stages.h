#pragma once

#include "game/game.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"

// The stages that do one thing for the player, and complete by themselves when it is done.
namespace Zund {

// Has the CameraCenter that names this stage centre the camera.
class CenterCameraStage final : public TutorialStage {
 public:
  static void Describe(Fields<CenterCameraStage>& fields);

  void StageShown() override;

  // Pixels of the reference canvas at the top and at the bottom of the room between the bars that the view
  // leaves to the note of the stage that follows, clear of the sites, where they fit in the rest.
  Vec2 NoteRoom{0};

 private:
  void OnEnable() override;
};

// Waits, in game time.
class DelayStage final : public TutorialStage {
 public:
  static void Describe(Fields<DelayStage>& fields);

  void StageShown() override { After(DelaySeconds, Completion()); }

  float DelaySeconds = 0;
};

// Plays a story dialog.
class DialogSegmentStage final : public TutorialStage {
 public:
  static void Describe(Fields<DialogSegmentStage>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;

  int SegmentId = 0;
  // Closes the tutorials' panel afterwards, for when the next stage does not follow at once.
  bool DoBack = false;

 private:
  void HandleStageCompletion() override;
};

// Unlocks pieces of the interface.
class EnableUIStage : public TutorialStage {
 public:
  static void Describe(Fields<EnableUIStage>& fields);

  void StageShown() override;

  std::vector<std::string> KeysToEnable;
};

// Also fills the task panel's other slots.
class GetExtraTasksStage final : public EnableUIStage {
 public:
  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
};

// Gives the whole price of a site to a player who cannot pay it.
class GiveCoinsToUnlockSiteStage final : public TutorialStage {
 public:
  static void Describe(Fields<GiveCoinsToUnlockSiteStage>& fields);

  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void StageShown() override { HandleStageCompletion(); }

  std::string SiteName;
};

enum class ItemTransactionStageAnimationType { NONE, CHEST, NEW_RUNNER };

// Grants an item and presents it.
class ItemTransactionStage final : public TutorialStage {
 public:
  static void Describe(Fields<ItemTransactionStage>& fields);

  void StageShown() override;

  std::string ItemName;
  int Amount = 0;
  // A player who has more than this was given the item before a restart. With -1 it is always granted.
  int PreviousQuantityToValidate = -1;
  ItemTransactionStageAnimationType AnimationType = ItemTransactionStageAnimationType::CHEST;
};

class LoadActiveTasksStage final : public TutorialStage {
 public:
  void StageShown() override;
};

// Goes to the expedition screen. A popup open over another screen, such as a runner's page over the runners'
// screen, closes first, as its close button would, so that it leaves over that screen: the screens beneath a
// popup give way, from the bottom up, before the popup, and it would fade out over the island bare of its
// cards, coins and task strip, which come only once it has gone.
class ShowExpeditionStage final : public TutorialStage {
 public:
  void Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) override;
  void StageShown() override { HandleStageCompletion(); }
};

// Puts a floating chest in the sky, once no reward animation or story dialog is in the way.
class SpawnChestStage final : public TutorialStage {
 public:
  static void Describe(Fields<SpawnChestStage>& fields);

  void StageShown() override { Spawn(); }

  bool Major = false;

 private:
  void OnEnable() override;
  void SpawnSoon();
  void Spawn();

  bool _spawned = false;
};

}  // namespace Zund
