/*
 * Shows the two runners and the piece, and on consent moves the piece and refreshes the slot
 * dialog beneath. Populate keeps the id, the new runner and the slot for the Reassign button, so
 * it must run before that button can be used. The content stays hidden until the sprites of both
 * runners and of the item have loaded.
 */
#include "game/runners/gear/reassign_gear_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/gear/assign_gear_dialog.h"
#include "game/runners/gear/gear_slot_grid_item.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

REGISTER_TYPE(ReassignGearDialog);

void ReassignGearDialog::Describe(Fields<ReassignGearDialog>& fields) {
  fields.Required("Content", &ReassignGearDialog::Content)
      .Required("PrevRunnerBg", &ReassignGearDialog::PrevRunnerBg)
      .Required("PrevRunnerIcon", &ReassignGearDialog::PrevRunnerIcon)
      .Required("PrevRunnerBorder", &ReassignGearDialog::PrevRunnerBorder)
      .Required("NewRunnerBg", &ReassignGearDialog::NewRunnerBg)
      .Required("NewRunnerIcon", &ReassignGearDialog::NewRunnerIcon)
      .Required("NewRunnerBorder", &ReassignGearDialog::NewRunnerBorder)
      .Required("Item", &ReassignGearDialog::Item)
      .Required("Question", &ReassignGearDialog::Question)
      .Action("Reassign", &ReassignGearDialog::Reassign)
      .Action("Close", &ReassignGearDialog::Close);
}

void ReassignGearDialog::Populate(const std::string& instanceId, const std::string& prevRunner,
                                  const std::string& newRunner, GearSlot slot) {
  _instanceId = instanceId;
  _newRunner = newRunner;
  _slot = slot;
  Content->SetActive(false);

  // One group is handed to the loads below, so that its callback shows the content once for them
  // together.
  const SpriteGroup sprites{this, [this] { Content->SetActive(true); }};
  const auto showRunner = [&](const std::string& name, const Ref<Image>& icon, const Ref<Image>& back,
                              const Ref<Image>& border) {
    // The row is used unchecked, so both names must be in the runner tables.
    const auto runner = RunnersManager::Instance->GetRunnerModel(name);
    RunnerSprites::Icon(icon, *runner, sprites);
    RunnerSprites::Background(back, runner->Rarity, sprites);
    RunnerSprites::TokenFrame(border, runner->Rarity);
  };
  showRunner(prevRunner, PrevRunnerIcon, PrevRunnerBg, PrevRunnerBorder);
  showRunner(newRunner, NewRunnerIcon, NewRunnerBg, NewRunnerBorder);
  // With all three flags false the cell is drawn as an unpicked piece, with no glow or dark layer.
  Item->Populate(instanceId, slot, false, false, false, sprites);
  Question->SetText(Localization::Format("gear_move_question", Localization::Get(prevRunner + "_name"),
                                         Localization::Get(newRunner + "_name")));
}

// The move comes first, so that the slot dialog, populated next, reads the new wearer. AssignGear
// itself takes the piece off the previous runner, whose name is therefore not kept. Closing comes
// last and uncovers a dialog that is already up to date.
void ReassignGearDialog::Reassign() {
  RunnersManager::Instance->AssignGear(_instanceId, _newRunner);
  AssignGearDialog::Instance->Populate(_instanceId, _slot, _newRunner);
  Close();
}

void ReassignGearDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund
