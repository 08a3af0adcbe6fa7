// What turns touches on the setup's cards into calls. Only templates name them.

#include "engine/ui/pointer.h"
#include "game/runs/setup/run_setup_dialog.h"

namespace Zund {

// For the cards of the pool, where a drag scrolls.
class RunRunnerGridItemPointerHandlerNoDrag : public Component, public ClickHandler {
 public:
  static void Describe(Fields<RunRunnerGridItemPointerHandlerNoDrag>& fields) {
    fields.Required("RunRunnerGridItem", &RunRunnerGridItemPointerHandlerNoDrag::Card);
  }

  void OnPointerClick(const PointerEvent&) override { Card->OnClick(); }

 protected:
  Ref<RunRunnerGridItem> Card;
};
REGISTER_TYPE(RunRunnerGridItemPointerHandlerNoDrag);

// For the cards of the team, which a drag reorders.
class RunRunnerGridItemPointerHandler final : public RunRunnerGridItemPointerHandlerNoDrag,
                                              public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { RunSetupDialog::Instance->OnGridItemBeginDrag(Card); }
  void OnDrag(const PointerEvent& event) override {
    RunSetupDialog::Instance->OnGridItemDrag(Card, event.Position);
  }
  void OnEndDrag(const PointerEvent&) override { RunSetupDialog::Instance->OnGridItemEndDrag(Card); }
};
REGISTER_TYPE(RunRunnerGridItemPointerHandler);

}  // namespace Zund
