#pragma once

#include "game/game.h"

namespace KolbrinSdk {
class HorizontalOrVerticalLayoutGroup;
}

namespace Zund {

class RunnerTokenGridItem;
class RunnerTokensExchangeDialog;
class ZundScrollRect;

// The row of rarities that the token exchange sells. The one in its middle is chosen, by a tap or a drag.
class TokenGridItemSelector final : public Component {
 public:
  static void Describe(Fields<TokenGridItemSelector>& fields);

  // The cell of the rarity that is offered first.
  Ref<RunnerTokenGridItem> DefaultCell() const;
  // Chooses that cell.
  void Initialize();
  void Select(Ref<RunnerTokenGridItem> cell, bool populateDialog);

  std::vector<Ref<RunnerTokenGridItem>> Children;
  bool Initialized = false;

 private:
  void OnEnable() override;
  void OnSizeChanged() override { FitContent(); }
  void FitContent();
  void RunnerTokenGridItemClick(Ref<RunnerTokenGridItem> cell);
  void ScrollRectEndDrag();

  Ref<ZundScrollRect> ScrollRect;
  Ref<HorizontalOrVerticalLayoutGroup> Content;
  Ref<RunnerTokensExchangeDialog> Dialog;
};

}  // namespace Zund
