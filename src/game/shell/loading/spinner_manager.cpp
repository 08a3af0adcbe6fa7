/*
 * Turns an icon without end while the wait lasts; showing and hiding share one tween handle.
 */
#include "game/shell/loading/spinner_manager.h"

namespace Zund {
namespace {

constexpr float TURN_SECONDS = 4;

}  // namespace

REGISTER_TYPE(SpinnerManager);

void SpinnerManager::Describe(Fields<SpinnerManager>& fields) {
  fields.Required("Spinner", &SpinnerManager::Spinner).Required("Icon", &SpinnerManager::Icon);
}

void SpinnerManager::ShowSpinner() {
  Spinner->SetActive(true);
  // The turn is relative, so without this it would start from wherever the last one was killed.
  Icon->SetLocalRotation(NO_ROTATION);
  _tweener.Kill();
  _tweener = Animate(Icon).LocalRotate({0, 0, -360}, TURN_SECONDS, Turn::Full);
  _tweener.Relative().Eased(Ease::Linear).Loops(FOREVER).Unscaled();
}

void SpinnerManager::HideSpinner() {
  Spinner->SetActive(false);
  _tweener.Kill();
}

}  // namespace Zund
