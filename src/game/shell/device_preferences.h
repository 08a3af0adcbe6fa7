#pragma once

namespace Zund {

// 0 until the first tutorial has saved its progress on this device, then 1.
inline constexpr const char* FIRST_OPEN_LOCAL = "FirstOpenLocal";

}  // namespace Zund
