/*
 * Binds the fields of a scenery piece and its slots, and readies the slots on each placing.
 */
#include "game/runs/view/scenery/run_environment_object.h"

#include "game/runs/view/run_theme.h"

namespace Zund {

REGISTER_TYPE(RunEnvironmentObject);

void RunEnvironmentObject::EnvironmentObjectSlot::Describe(Fields<EnvironmentObjectSlot>& fields) {
  fields.Required("LocalPosition", &EnvironmentObjectSlot::LocalPosition)
      .Optional("Type", &EnvironmentObjectSlot::Type);
}

void RunEnvironmentObject::Describe(Fields<RunEnvironmentObject>& fields) {
  fields.Base<RunObject>()
      .Optional("Slots", &RunEnvironmentObject::Slots)
      .Optional("Configuration", &RunEnvironmentObject::Configuration);
}

void RunEnvironmentObject::Init() {
  for (EnvironmentObjectSlot& slot : Slots) {
    // A pooled piece may return with slots still marked as occupied. The node must be set before
    // GetPosition can turn a slot's local position into a world one.
    slot.occupied = false;
    slot.BaseTransform = GetNode();
  }
}

}  // namespace Zund
