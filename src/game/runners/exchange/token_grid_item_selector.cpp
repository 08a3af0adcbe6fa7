/*
 * Keeps one cell of a scrolling row chosen and passes the choice to the dialog. A tap on a cell
 * and the end of a drag both lead to Select, which sets the dialog's SelectedTokenToBuy, scrolls
 * to the cell and, if asked, repopulates the dialog. Scroll positions run from 0 at the first cell
 * to 1 at the last.
 */
#include "game/runners/exchange/token_grid_item_selector.h"

#include "game/runners/exchange/runner_token_grid_item.h"
#include "game/runners/exchange/runner_tokens_exchange_dialog.h"
#include "game/shell/widgets/zund_scroll_rect.h"
#include "sdk/core/layout/horizontal_or_vertical_layout_group.h"

namespace Zund {
namespace {

constexpr RarityType DEFAULT_RARITY_TO_BUY = RarityType::RARE;
constexpr float SCROLL_SECONDS = 0.25f;

}  // namespace

REGISTER_TYPE(TokenGridItemSelector);

void TokenGridItemSelector::Describe(Fields<TokenGridItemSelector>& fields) {
  fields.Required("ScrollRect", &TokenGridItemSelector::ScrollRect)
      .Required("Content", &TokenGridItemSelector::Content)
      .Required("Children", &TokenGridItemSelector::Children)
      .Required("Dialog", &TokenGridItemSelector::Dialog);
}

void TokenGridItemSelector::OnEnable() {
  ListenWhileEnabled(RunnerTokenGridItem::OnClick, &TokenGridItemSelector::RunnerTokenGridItemClick);
  ListenWhileEnabled(ScrollRect->OnEndDragEvent, &TokenGridItemSelector::ScrollRectEndDrag);
  FitContent();
}

// Wide enough for the first and the last cell to reach the middle of the view.
void TokenGridItemSelector::FitContent() {
  Node& row = *Content->GetNode();
  float cell = row.Child(0)->Size().x;
  // The chosen cell is larger, but takes no more scrolling than the others.
  for (const auto& child : Children) cell = std::min(cell, child->GetNode()->Size().x);
  // With 4 cells of 183 and a spacing of 20, the travel is 3 * 203 = 609, so the row is 609 wider
  // than the view.
  const float travel = static_cast<float>(Count(Children) - 1) * (cell + Content->spacing);
  row.SetSize({ScrollRect->GetNode()->Size().x + travel, row.Size().y});
}

Ref<RunnerTokenGridItem> TokenGridItemSelector::DefaultCell() const {
  return FirstWhere(Children, [](const auto& cell) { return cell->Rarity == DEFAULT_RARITY_TO_BUY; });
}

void TokenGridItemSelector::Initialize() {
  // Passes false because the dialog's Populate calls this method: repopulating from here would
  // enter it again before Initialized is set.
  Select(DefaultCell(), false);
  Initialized = true;
}

void TokenGridItemSelector::Select(Ref<RunnerTokenGridItem> cell, bool populateDialog) {
  // Nothing is chosen yet the first time. When the same cell is chosen again, Select still comes
  // last, so it ends up selected.
  if (Dialog->SelectedTokenToBuy) Dialog->SelectedTokenToBuy->Unselect();
  Dialog->SelectedTokenToBuy = cell;
  cell->Select();
  // The third of 5 cells has index 2 and gives 2 / 4 = 0.5. The max avoids a division by zero when
  // there is only one cell.
  const float position =
      static_cast<float>(IndexOf(Children, cell)) / static_cast<float>(std::max(1, Count(Children) - 1));
  // Momentum left from a drag, or an earlier tween, would pull against the new one.
  ScrollRect->StopMovement();
  Tweens::Kill(ScrollRect);
  Animate(ScrollRect)
      .Property(&ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, position,
                SCROLL_SECONDS);
  if (populateDialog) Dialog->Populate();
}

void TokenGridItemSelector::RunnerTokenGridItemClick(Ref<RunnerTokenGridItem> cell) {
  if (Contains(Children, cell)) Select(cell, true);
}

void TokenGridItemSelector::ScrollRectEndDrag() {
  const int last = Count(Children) - 1;
  // The reverse of the position in Select: with 5 cells, 0.6 * 4 = 2.4 rounds to index 2. The
  // clamp covers a row dragged past either end.
  Select(
      Children[std::clamp(RoundToInt(ScrollRect->HorizontalPosition() * static_cast<float>(last)), 0, last)],
      true);
}

}  // namespace Zund
