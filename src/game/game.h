#pragma once

// The first include of every game header: the engine's core and the SDK, usable without their namespaces.

#include "sdk/sdk.h"

namespace Zund {
using namespace KolbrinSdk;
}
