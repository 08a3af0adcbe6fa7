#pragma once

#include "game/game.h"

namespace Zund {

class FamilyGridItem;

// The family tab of the runner screens.
class FamilyDialog final : public Component {
 public:
  static void Describe(Fields<FamilyDialog>& fields);

  // Each card opens on its family's next level, or on the last once all are active.
  void Populate();
  void Activate();
  // The tab has no help text.
  void ShowInfo() {}

  int CardCount() const { return Count(Families); }

 private:
  Ref<Node> Content;
  // One for each row of the table.
  std::vector<Ref<FamilyGridItem>> Families;
};

}  // namespace Zund
