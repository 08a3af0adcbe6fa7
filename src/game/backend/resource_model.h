#pragma once

#include <string>

namespace Zund {

// An amount of something that the player lacks.
struct ResourceModel {
  // "Currency", "Token" or "Resource".
  std::string Type;
  // A currency key, or a token's item name.
  std::string Key;
  int Amount = 0;
};

}  // namespace Zund
