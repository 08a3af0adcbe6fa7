#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Gives a button the action of granting some production time at once.
class TimewarpButton final : public Component {
 public:
  static void Describe(Fields<TimewarpButton>& fields);

  void ApplyTimewarp();

  // Seconds
  int Duration = 0;
};

}  // namespace KolbrinSdk
