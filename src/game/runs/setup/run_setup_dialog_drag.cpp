// Reordering the team's slots by dragging.

#include "engine/ui/canvas.h"
#include "game/runs/setup/run_setup_dialog.h"
#include "sdk/core/layout/layout_group.h"

namespace Zund {

namespace {

// Canvas units a second.
constexpr float DRAG_ITEM_SWAP_SPEED = 1200;

void SetX(Node& node, float x) {
  Vec3 position = node.LocalPosition();
  position.x = x;
  node.SetLocalPosition(position);
}

// With slots at 0, 100 and 200, an x of 150 is equally near the last two; min_element returns the
// first of equals, so the answer is 1.
int NearestSlot(const std::vector<float>& positions, float x) {
  const auto nearest =
      std::ranges::min_element(positions, {}, [x](float position) { return std::abs(position - x); });
  return static_cast<int>(nearest - positions.begin());
}

// Where the card of `slot` goes when the one of `from` is dropped on `to`.
int SlotAfterMove(int slot, int from, int to) {
  if (slot == from) return to;
  // Dragging 0 to 2 moves the cards of 1 and 2 down to 0 and 1; dragging 2 to 0 moves those of 0
  // and 1 up to 1 and 2.
  if (from < slot && slot <= to) return slot - 1;
  if (to <= slot && slot < from) return slot + 1;
  return slot;
}

}  // namespace

bool RunSetupDialog::IsDragging(const Ref<RunRunnerGridItem>& card) const {
  return _drag && _slots[_drag->OriginalIndex] == card->GetNode();
}

void RunSetupDialog::OnGridItemBeginDrag(const Ref<RunRunnerGridItem>& card) {
  Drag drag{.OriginalIndex = IndexOf(_slots, card->GetNode())};
  // Stops at the first slot without a card, so only the unbroken run of cards at the front takes
  // part.
  for (int slot = 0; slot < Count(_slots) && _slots[slot]->Get<RunRunnerGridItem>(); ++slot) {
    drag.StartPositions.push_back(_slots[slot]->LocalPosition().x);
    drag.NewSlots.push_back(slot);
  }
  // _drag is set only past this check, so during a drag StartPositions has at least two entries
  // and OriginalIndex is a valid index into it.
  if (_drag || Count(drag.NewSlots) < 2 || !Contains(drag.NewSlots, drag.OriginalIndex)) return;
  _drag = std::move(drag);
  PlayerTeamRefs.TeamCompositionContent->SetEnabled(false);
}

void RunSetupDialog::OnGridItemDrag(const Ref<RunRunnerGridItem>& card, Vec2 screenPoint) {
  if (!IsDragging(card)) return;
  const std::optional<Vec2> pointer =
      ScreenToLocal(*PlayerTeamRefs.TeamCompositionContent->GetNode(), screenPoint);
  if (!pointer) return;
  const float x = std::clamp(pointer->x, _drag->StartPositions.front(), _drag->StartPositions.back());
  card->GetNode()->SetAsLastSibling();
  SetX(*card->GetNode(), x);
  const int target = NearestSlot(_drag->StartPositions, x);
  // Worked out afresh from the original order each time, so earlier targets of the same drag leave
  // no trace.
  for (int slot = 0; slot < Count(_drag->NewSlots); ++slot)
    _drag->NewSlots[slot] = SlotAfterMove(slot, _drag->OriginalIndex, target);
}

void RunSetupDialog::OnUpdate() {
  if (!_drag) return;
  for (int slot = 0; slot < Count(_drag->NewSlots); ++slot) {
    if (slot == _drag->OriginalIndex) continue;
    const float goal = _drag->StartPositions[_drag->NewSlots[slot]];
    SetX(*_slots[slot],
         MoveTowards(_slots[slot]->LocalPosition().x, goal, DRAG_ITEM_SWAP_SPEED * Time::Delta()));
  }
}

void RunSetupDialog::OnGridItemEndDrag(const Ref<RunRunnerGridItem>& card) {
  if (!IsDragging(card)) return;
  // With NewSlots {2, 0, 1}, cards A, B, C become B, C, A. Reading from a copy keeps a card from
  // being overwritten before it is moved.
  const std::vector<Ref<Node>> before = _slots;
  for (int slot = 0; slot < Count(_drag->NewSlots); ++slot) _slots[_drag->NewSlots[slot]] = before[slot];
  _drag.reset();
  RefreshTeam();
}

}  // namespace Zund
