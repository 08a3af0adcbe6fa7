#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Zund {

// The runner list: a card for every owned runner, then a silhouette for each of the rest.
class RunnersDialog final : public Singleton<RunnersDialog> {
 public:
  static void Describe(Fields<RunnersDialog>& fields);

  void Populate();
  // The list appears once every card has reported.
  void OnItemReady(const std::string& runnerName);

 private:
  Ref<Node> Content;
  Ref<Node> UnlockedRunnersParent;
  Ref<Node> LockedRunnersParent;
  // Goes once every runner has been found.
  Ref<Node> LockedTitle;

  std::vector<Ref<Node>> _runners;
  // The runners whose cards are not ready yet.
  std::set<std::string> _gridItemCheckList;
};

}  // namespace Zund
