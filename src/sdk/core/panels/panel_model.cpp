/*
 * Maps a panel's configuration to its data fields. PanelName alone is required, since
 * configuration and template are found by it; the others fall back on the defaults of the struct.
 */
#include "sdk/core/panels/panel_model.h"

namespace KolbrinSdk {

void PanelConfigModel::Describe(Fields<PanelConfigModel>& fields) {
  fields.Required("PanelName", &PanelConfigModel::PanelName)
      .Optional("UseOverlay", &PanelConfigModel::UseOverlay)
      .Optional("SendAnalyticsEvent", &PanelConfigModel::SendAnalyticsEvent)
      .Optional("AcceptHardwareBack", &PanelConfigModel::AcceptHardwareBack)
      .Optional("Position", &PanelConfigModel::Position)
      .Optional("WaitForPanelAnimations", &PanelConfigModel::WaitForPanelAnimations);
}

}  // namespace KolbrinSdk
