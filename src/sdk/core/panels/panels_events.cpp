/*
 * Turns show requests into events and passes the id along unchanged. Nothing is stored or checked
 * here: a manager that listens compares the id and drops what is not its own.
 */
#include "sdk/core/panels/panels_events.h"

namespace KolbrinSdk {

void PanelsEvents::ShowPanel(const std::string& panelName, PanelBehavior previousPanelBehavior,
                             PanelAction preAction, PanelAction postAction, int pmId) {
  OnShowPanel.Raise(panelName, previousPanelBehavior, preAction, postAction, pmId);
}

void PanelsEvents::ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                                PanelAction preAction, PanelAction postAction, int pmId) {
  OnShowNewPanel.Raise(panel, previousPanelBehavior, preAction, postAction, pmId);
}

}  // namespace KolbrinSdk
