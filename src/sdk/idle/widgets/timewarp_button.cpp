/*
 * Passes the configured Duration to the resource generation manager when a button calls its
 * action; the manager's Instance must exist by then.
 */
#include "sdk/idle/widgets/timewarp_button.h"

#include "sdk/idle/generators/resource_generation_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TimewarpButton);

void TimewarpButton::Describe(Fields<TimewarpButton>& fields) {
  fields.Required("Duration", &TimewarpButton::Duration)
      .Action("ApplyTimewarp", &TimewarpButton::ApplyTimewarp);
}

void TimewarpButton::ApplyTimewarp() { ResourceGenerationManager::Instance->ApplyTimewarp(Duration, true); }

}  // namespace KolbrinSdk
