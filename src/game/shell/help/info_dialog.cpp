/*
 * Opens a popup with a help text and fits its window to that text. A press goes from InfoButton
 * through InfoHelper to PanelsEvents, whose callback has the dialog populate itself; the text must
 * be set before FitWindow measures it.
 */
#include "game/shell/help/info_dialog.h"

#include "engine/ui/label.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"

namespace Zund {

REGISTER_TYPE(InfoDialog);
REGISTER_TYPE(InfoButton);

void InfoDialog::Describe(Fields<InfoDialog>& fields) {
  fields.Required("Description", &InfoDialog::Description)
      .Optional("Window", &InfoDialog::Window)
      .Optional("ScreenMargin", &InfoDialog::ScreenMargin)
      .Action("Close", &InfoDialog::Close);
}

void InfoDialog::Populate(const std::string& key) {
  Description->SetText(Localization::Get(key));
  FitWindow();
}

// From the template's height, which a short text keeps, by what the text lacks at its full size.
void InfoDialog::FitWindow() {
  if (!Window) return;
  const Vec2 size = Window->Size();
  // Remembered from the first fit only, so that a window already grown is not later taken for the
  // template.
  if (!_shortestHeight) _shortestHeight = size.y;
  // Back to the template's height before measuring, or the room left by an earlier long text would
  // count.
  Window->SetSize({size.x, *_shortestHeight});
  const float lacking = Description->PreferredHeight() - Description->GetNode()->Size().y;
  // On a screen too low for the margins, the template's height still wins.
  const float tallest = std::max(GetNode()->Size().y - 2 * ScreenMargin, *_shortestHeight);
  // With a template of 600 on a screen of 1920 and margins of 160, a lack of 150 gives 750, and a
  // lack of 1300 stops at 1600. Spare room counts as 0, so the window never shrinks below the
  // template.
  Window->SetSize({size.x, std::min(*_shortestHeight + std::max(lacking, 0.0f), tallest)});
}

// The manager is found among the parents because ShowInfo can open the dialog under any id; the
// dialog must therefore sit beneath one.
void InfoDialog::Close() { PanelsEvents::Back(GetNode()->GetInParents<PanelsManager>()->ID); }

void InfoButton::Describe(Fields<InfoButton>& fields) {
  fields.Required("Key", &InfoButton::Key)
      .RefersTo("text")
      .Optional("PanelsManagerId", &InfoButton::PanelsManagerId)
      .Action("Show", &InfoButton::Show);
}

void InfoButton::Show() { InfoHelper::ShowInfo(Key, PanelsManagerId); }

void InfoHelper::ShowInfo(const std::string& key, int pmId) {
  // The key is captured by copy, so the callback does not depend on the caller's string.
  PanelsEvents::Show<InfoDialog>(
      "InfoDialog", PanelBehavior::KeepActive, [key](InfoDialog& dialog) { dialog.Populate(key); }, pmId);
}

}  // namespace Zund
