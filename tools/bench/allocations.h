#pragma once

#include <cstdint>

namespace Tools {

// How often this thread has called operator new.
int64_t AllocationCount();

}  // namespace Tools
