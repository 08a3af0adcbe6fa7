#pragma once

#include "engine/ui/scroll_view.h"
#include "game/game.h"

namespace Zund {

// A scroll view that reports each step of a drag, after handling it.
class ZundScrollRect final : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Event<> OnBeginDragEvent;
  Event<> OnDragEvent;
  Event<> OnEndDragEvent;
};

}  // namespace Zund
