#pragma once

#include <string>

#include "engine/data/value.h"

namespace Engine {

// A node's JSON with every "use" and "set" in it carried out. Throws DataError.
Value ExpandTree(const Value& node);

// The expanded top nodes of a scene file. Throws DataError.
Value::List ReadSceneTrees(const std::string& path);

}  // namespace Engine
