#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

struct ExpeditionModel;
struct TransactionItemForDisplay;

// A slot that shows one of an expedition's rewards.
struct RewardIcon {
  static void Describe(Fields<RewardIcon>& fields);

  // Fills the slots in order and hides those left over. Calls back when their sprites have arrived, or at
  // once when there is nothing to show. Gives the number of slots filled.
  static int ShowAll(const std::vector<RewardIcon>& slots, const ExpeditionModel& expedition, Owner& caller,
                     const Action& everythingLoaded);

  Ref<Image> Icon;
  // A slot that has one keeps an artifact a secret, and shows only its silhouette.
  Ref<Image> QuestionMark;
  Ref<Label> AmountLabel;
  // A slot that has one names its reward, as the reward cards do.
  Ref<Label> NameLabel;

 private:
  void Show(const TransactionItemForDisplay& reward, Owner& caller, const Action& everythingLoaded) const;
};

}  // namespace Zund
