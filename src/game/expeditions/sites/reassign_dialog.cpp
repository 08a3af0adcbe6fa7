/*
 * Shows a runner's proposed move between two sites and reports a confirmation through the caller's
 * callback. Populate stores the callback and both names, so it has to run before Confirm. Close
 * goes back without calling anything, which leaves the move undone by this dialog.
 */
#include "game/expeditions/sites/reassign_dialog.h"

#include "engine/ui/image.h"
#include "game/expeditions/rules/expedition_model.h"
#include "game/expeditions/sites/expedition_runner_grid_item.h"
#include "game/expeditions/sites/site_pictures.h"
#include "game/runners/roster/runner_model.h"
#include "game/shell/all_panels_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/generators/generator_manager.h"

namespace Zund {

REGISTER_TYPE(ReassignDialog);

void ReassignDialog::Describe(Fields<ReassignDialog>& fields) {
  fields.Required("Content", &ReassignDialog::Content)
      .Required("PrevSite", &ReassignDialog::PrevSite)
      .Required("NewSite", &ReassignDialog::NewSite)
      .Required("Runner", &ReassignDialog::Runner)
      .Action("Confirm", &ReassignDialog::Confirm)
      .Action("Close", &ReassignDialog::Close);
}

void ReassignDialog::Populate(std::shared_ptr<RunnerModel> runnerModel, const ExpeditionSiteModel& prevSite,
                              const ExpeditionSiteModel& newSite, Confirmation callback) {
  // Hidden until the pictures are in, so that a reused dialog does not show its previous ones.
  Content->SetActive(false);
  _callback = std::move(callback);
  _site = newSite.Generator;
  // Copied here because the model's pointer is moved away in the last call below.
  _runner = runnerModel->RunnerName;

  const Action showContent = [this] { Content->SetActive(true); };
  const SitePictures pictures(*this, showContent);
  pictures.Building(PrevSite, prevSite.Specialty);
  pictures.Building(NewSite, newSite.Specialty);
  Runner->PopulateRunner(std::move(runnerModel), GeneratorManager::Instance->GetGeneratorByName(_site), *this,
                         showContent);
}

void ReassignDialog::Confirm() {
  // The callback must not be empty, as calling an empty std::function throws.
  _callback(_runner, _site);
  Close();
}

void ReassignDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

}  // namespace Zund
