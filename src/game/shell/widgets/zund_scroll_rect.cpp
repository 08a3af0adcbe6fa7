/*
 * Hands each drag step to ScrollView first and raises the matching event second, so a listener
 * finds the view already moved on.
 */
#include "game/shell/widgets/zund_scroll_rect.h"

namespace Zund {

REGISTER_TYPE(ZundScrollRect);

void ZundScrollRect::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  OnBeginDragEvent.Raise();
}

void ZundScrollRect::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  OnDragEvent.Raise();
}

void ZundScrollRect::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  OnEndDragEvent.Raise();
}

}  // namespace Zund
