/*
 * Registers the group and its fields; alpha goes through SetAlpha, so 1.5 is held as 1.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Optional("interactable", &CanvasGroup::_interactable)
      .Optional("blocksTouches", &CanvasGroup::_blocksTouches);
}

}  // namespace Engine
