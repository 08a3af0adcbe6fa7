/*
 * Gives other code one place to reach the balance labels of the top bar, all three of which a
 * scene has to set.
 */
#include "game/expeditions/bars/idle_scene_top_dialog.h"

#include "game/idle/widgets/balance_labels.h"

namespace Zund {

REGISTER_TYPE(IdleSceneTopDialog);
REGISTER_TYPE(LoadMockupScene);

void IdleSceneTopDialog::Describe(Fields<IdleSceneTopDialog>& fields) {
  fields.Required("PointsLabel", &IdleSceneTopDialog::PointsLabel)
      .Required("SoftLabel", &IdleSceneTopDialog::SoftLabel)
      .Required("HardLabel", &IdleSceneTopDialog::HardLabel);
}

}  // namespace Zund
