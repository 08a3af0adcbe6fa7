#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Zund {

class POIGridItem;
class QuestAnimation;
struct QuestModel;

// A visit to a quest of the map: its picture, the story for how it stands and, once its items are all
// held, its completion. Nothing in the game opens it.
class POIQuestDialog final : public Singleton<POIQuestDialog> {
 public:
  static void Describe(Fields<POIQuestDialog>& fields);
  static inline Event<> OnQuestPanelClosed;

  void Populate(std::shared_ptr<QuestModel> quest, Ref<POIGridItem> gridItem);

 private:
  void Activate() { Content->SetActive(true); }
  void ShowAnim();
  void ShowFinalDialog();
  void FinishQuest();
  void SetCompleting(bool completing);
  // Refused while the quest is being completed.
  void Close();

  Ref<Node> Content;
  Ref<Node> Stage;

  Ref<POIGridItem> _gridItem;
  std::shared_ptr<QuestModel> _model;
  Ref<QuestAnimation> _anim;
  bool _runningQuestAnim = false;
};

}  // namespace Zund
