#pragma once

// The first include of every SDK header: the engine's core, usable without its namespace.

#include "engine/core.h"

namespace KolbrinSdk {
using namespace Engine;
}
