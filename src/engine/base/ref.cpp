/*
 * Keeps the alive flag that a Ref checks: the entity creates its cell and clears the flag on
 * destruction, and the last Liveness to go deletes it.
 */
#include "engine/base/ref.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/data/type_description.h"

namespace Engine {

void Liveness::Free() { delete _cell; }

Entity::Entity() { _life._cell = new Liveness::Cell(); }

Entity::~Entity() { EndLife(); }

void ThrowEmptyRef(const std::type_info& pointerType, bool wasDestroyed) {
  std::string name = ClassName(pointerType);
  // The type passed in is T*, so this drops the star from the name.
  name.pop_back();
  throw std::logic_error(
      fmt::format("Used a Ref<{}> that {}", name, wasDestroyed ? "outlived its target" : "is not set"));
}

}  // namespace Engine
