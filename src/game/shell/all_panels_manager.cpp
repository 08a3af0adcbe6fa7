/*
 * Looks through a list of id and manager pairs, filled from the described fields, to find one
 * manager or to tell whether any but the main one is busy.
 */
#include "game/shell/all_panels_manager.h"

namespace Zund {

REGISTER_TYPE(AllPanelsManager);

void PanelsManagerComponent::Describe(Fields<PanelsManagerComponent>& fields) {
  fields.Required("Id", &PanelsManagerComponent::Id).Required("Manager", &PanelsManagerComponent::Manager);
}

void AllPanelsManager::Describe(Fields<AllPanelsManager>& fields) {
  fields.Required("PanelsManagers", &AllPanelsManager::PanelsManagers);
}

// If an id is listed twice, the earlier entry wins.
Ref<PanelsManager> AllPanelsManager::GetPanelsManager(int id) const {
  return FirstWhere(PanelsManagers, [id](const auto& listed) { return listed.Id == id; }).Manager;
}

bool AllPanelsManager::ThereAreNoMainPanelActive() const {
  // The main manager is ruled out by id before its panel is asked for. Every other entry needs a
  // Manager that is set, and an empty list gives true.
  return std::ranges::none_of(PanelsManagers, [](const PanelsManagerComponent& listed) {
    return listed.Id != PanelManagerId::MAIN && listed.Manager->GetActivePanel();
  });
}

}  // namespace Zund
