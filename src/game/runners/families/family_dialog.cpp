/*
 * Gives each card the family at the same index and keeps the tab hidden until it can be shown.
 * Populate hides Content and hands the cards a sprite group whose callback is Activate, which
 * shows Content and rebuilds its layout.
 */
#include "game/runners/families/family_dialog.h"

#include "engine/ui/layout.h"
#include "game/runners/families/family_grid_item.h"
#include "game/runners/families/family_models.h"
#include "game/runners/families/family_runner_grid_item.h"
#include "game/runners/roster/runners_manager.h"

namespace Zund {

REGISTER_TYPE(FamilyDialog);

void FamilyDialog::Describe(Fields<FamilyDialog>& fields) {
  fields.Required("Content", &FamilyDialog::Content)
      .Required("Families", &FamilyDialog::Families)
      .Action("ShowInfo", &FamilyDialog::ShowInfo);
}

void FamilyDialog::Populate() {
  Content->SetActive(false);
  const RunnersManager& roster = *RunnersManager::Instance;
  for (int i = 0; i < CardCount(); ++i) {
    const auto family = i < Count(roster.Families) ? roster.Families[i] : nullptr;
    // FamilyGridItem::Populate reads a level straight away, so a family without Levels must not
    // reach it. Neither must the null of a spare card.
    const bool shown = family && !family->Levels.empty();
    Families[i]->SetActive(shown);
    if (shown)
      Families[i]->Populate(family, roster.GetFamilyProgress(family->Id)->Level,
                            {this, [this] { Activate(); }});
  }
  // With no runner on any card, no sprite is on its way.
  if (!Content->GetInChildren<FamilyRunnerGridItem>()) Activate();
}

void FamilyDialog::Activate() {
  Content->SetActive(true);
  Layout::RebuildNow(*Content);
}

}  // namespace Zund
