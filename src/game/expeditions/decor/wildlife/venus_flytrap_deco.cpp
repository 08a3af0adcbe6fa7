/*
 * Fires the animator's Gesture trigger over and over, waiting a new real-time delay from
 * GestureDelayRange before each one; the delayed callback schedules its own successor, so a single
 * call at start keeps the chain going.
 */
#include "game/expeditions/decor/wildlife/venus_flytrap_deco.h"

#include "engine/animation/animator.h"
#include "game/expeditions/decor/ranges.h"

namespace Zund {

REGISTER_TYPE(VenusFlytrapDeco);

void VenusFlytrapDeco::Describe(Fields<VenusFlytrapDeco>& fields) {
  fields.Optional("GestureDelayRange", &VenusFlytrapDeco::GestureDelayRange)
      .Required("Animator", &VenusFlytrapDeco::Animator);
}

void VenusFlytrapDeco::SchedulleGesture() {
  AfterReal(DrawFrom(GestureDelayRange), [this] {
    Animator->SetTrigger("Gesture");
    SchedulleGesture();
  });
}

}  // namespace Zund
