#pragma once

#include "game/game.h"

namespace KolbrinSdk {
class ITransaction;
}

namespace Zund {

struct QuestItemModel {
  static void Describe(Fields<QuestItemModel>& fields);

  std::string ItemName;
  int Amount = 0;
};

// An errand on the world map: a row of the table "quests".
struct QuestModel {
  static constexpr char TABLE[] = "quests";
  static void Describe(Fields<QuestModel>& fields);

  int Id = 0;
  // The story told at the first visit, while items are missing, once all are held, and at the end.
  int NewDialogSegment = 0;
  int InProgressDialogSegment = 0;
  int ReadyDialogSegment = 0;
  int FinalDialogSegment = 0;
  // What is handed over.
  std::vector<QuestItemModel> Items;
  std::shared_ptr<ITransaction> Reward;
};

}  // namespace Zund
